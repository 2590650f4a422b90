// The figures of a lord and of the map that are never stored on their own but recounted from the
// saved fields: totals over his cities and generals, troop digits and ceilings, strength, the
// order of his generals, the distances from his capital. Whoever changes a source field calls the
// matching recount; a new game and a load recount every lord.
#pragma once

#include <string_view>

#include "state/form1.h"

namespace velmora {

// ---- Per lord (Kun1 is a lord number 1..15; anything else is ignored) ----

// Totals over his cities and generals, the monthly policy cost, and the wall figures of every
// city for the map panel.
void CountData(int Kun1);

// The two troop pools: their digits, the attack troops cut to whole thousands, totals, training
// percentage and the troop ceiling.
void ReHei(int Kun1);

// The digits of both pools of the player's lord only, as the sortie window redraws them.
void ReSHei();

// Orders his generals by status, strategy, generalship, administration and valour; the lord
// himself stays first.
void SortBusho(int Kun1);

// The distances from his capital to the other lords' cities (CountKyori) and to his own cities
// (CountEnkyori): 0 next to the capital, 10 and 20 through one or two own cities, 30 unreachable.
void CountKyori(int Kun1);
void CountEnkyori(int Kun1);

// The generalship of his army into KunShogunRyoku, which is also returned. With HPKouryo 1 only
// rested generals (BuKyuyou 6) count.
int CountShogun(int Kun1, int HPKouryo);

// Training times attack troops in thousands; after ReHei.
void CountHeiryoku(int Kun1);

// The number of 1000-troop units he can both field and pay for.
int CountDoukaHei(int Kun1);

// Empties the record of a lord who leaves the game, keeping KunBu and KunSeizon, and ends every
// alliance he had.
void ClearKunshuData(int Kun1);

// ---- The lord now acting, the player, the chosen city ----

// True when the rested generals of NowKun give at least two fifths of the generalship of all
// of them; leaves KunShogunRyoku at the rested value.
bool ShogunCheck();

// Number of generals of the lord Kun1 with status 4 or 6; with HPKouryo 1 only the rested ones.
int ShogunSuu(int Kun1, int HPKouryo);

// -1 when a city of NowKun holds free generals, else 0. The first such city, in city order, is
// left in *FirstToshi when it is given (0 when there is none).
int SearchZNinzu(int* FirstToshi = nullptr);

// The discontent draw on general Bu1: true with chance (BuFuman + 20) / BuFumanGen, certain at
// or past the limit.
bool FumanChuusen(int Bu1);

// Orders the free generals of the city SelTo the way SortBusho orders a lord's generals.
void SortZaiya();

// Marks column To1 of both distance tables unreachable (30).
void ResetKyori(int To1);

// Hides the figures of every city the player does not own.
void ResetFlg();

// ---- The start of a war (the sides KouKun and ShuKun over the city SelTo) ----

// The troops the side JunbiKun takes into the war; for the defender also whether he sends a
// field army at all (ShutsugekiFlg, Kahi).
i32 CountShei();
// The morale of lord Kun1's side, led by the general of army slot S_Ichi.
void CountShiki(int Kun1, int S_Ichi);
// The army's leadership (slots 1, 3, 4) and its officers' valour (slots 5..8).
void CountTandB(int Kun1);
// A battle value of both sides into its meter class: "shiki", "kunren" or "hirou".
void HensuuHosei(std::string_view Moji);

// ---- Every lord at once ----

// After a new game: the distance tables cleared, then every lord in the game recounted, his
// generals sorted.
void RecountAfterNewGame();

// After a load: as after a new game but without sorting, and the record of every lord no longer
// in the game emptied.
void RecountAfterLoad();

}  // namespace velmora
