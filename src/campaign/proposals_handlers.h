// The handlers of the generals' proposals, by topic, and what they share. Each handler takes the
// phase: 0 checks whether the proposal is possible now (clearing Kahi when it is not) and leaves
// its subjects in SelKun, SelKun2, SelBu and SelTo; 1 carries it out on those subjects and
// recounts the lords it touched. The acting lord is NowKun, the proposer SingenBu.
//
// Internal to the rules library: the screens go through campaign/proposals.h.
#pragma once

#include <vector>

#include "campaign/proposals.h"

namespace velmora::singen {

// ---- Shared by the handlers (proposals_moves.cpp) ----

// One of the candidates, each with equal chance; 0, and no draw, when there are none.
int Uniform(const std::vector<int>& candidates);
// A lord still in the game: alive and holding at least himself.
bool InGame(int kun);
// The proposer's might: the larger of his valour and his generalship.
int Might(int bu);
// The proposal cannot be made now.
void NotPossible();

// Lords other than L still in the game with at least one general besides themselves.
std::vector<int> LordsWithGenerals(int L);
// A lord's generals, positions 2..count (never the lord himself).
std::vector<int> GeneralsOf(int kun);

// General bu, at position 2 or later of lord `from`, joins L: appended to L's list, then taken
// from `from`'s list. False, with both lists as they were, when he is not there or L's list is
// full. Both lords are re-sorted and recounted.
bool JoinFromLord(int L, int from, int bu);
// The free general bu of city `city` joins L, his discontent and rest as they were; false, with
// nothing changed, when he is not there or L's list is full. L is re-sorted and recounted.
bool JoinFromZaiya(int L, int city, int bu);
// General bu, at position 2 or later of lord `from`, goes free in city `city`; false, with
// nothing changed, when he is not there or the city's free list is full. `from` is not recounted
// here: the caller does it once after all his moves.
bool GoFree(int from, int bu, int city);

// After a lord's list changed: the order of his generals, his totals and his army's strength.
void RecountRoster(int kun);
// After a lord's troops changed: the pools, their digits and the strength.
void RecountTroops(int kun);

// L's own loss for a band of the brave (24..27): 1000 attack troops and ten times his training
// in trained troops.
void KesshitaiLoss(int L);

// ---- The handlers ----
using Handler = void (*)(int phase, SingenKekka& kekka);

// Generals who join, leave, die or are calmed (proposals_people.cpp).
void Hikinuki(int phase, SingenKekka& kekka);        // 1 poaching a discontented general
void Ansatsu(int phase, SingenKekka& kekka);         // 6 assassination
void BushoSuisen(int phase, SingenKekka& kekka);     // 9 a free general recommended
void FumanTeika(int phase, SingenKekka& kekka);      // 10 one general's discontent forgotten
void Enkai(int phase, SingenKekka& kekka);           // 16 a banquet
void Nisetegami(int phase, SingenKekka& kekka);      // 19 a forged letter
void ZaiyaKesshuu(int phase, SingenKekka& kekka);    // 21 free generals gathered
void Shikkyaku(int phase, SingenKekka& kekka);       // 33 a rival's general disgraced

// The own domain: land, walls, troops, control, fame (proposals_domain.cpp).
void TochiZouka(int phase, SingenKekka& kekka);        // 7 more land
void JouhekiKyouka(int phase, SingenKekka& kekka);     // 8 stronger walls
void ShihaiSeisai(int phase, SingenKekka& kekka);      // 11 control, by administration
void HeisuuZouka(int phase, SingenKekka& kekka);       // 12 more troops
void KunrenJoushou(int phase, SingenKekka& kekka);     // 13 training
void MeiseiJoushou(int phase, SingenKekka& kekka);     // 14 fame
void ShihaiBuyuu(int phase, SingenKekka& kekka);       // 15 control, by valour
void ZenkokuJouhou(int phase, SingenKekka& kekka);     // 20 every city's details
void HonkyoIdou(int phase, SingenKekka& kekka);        // 23 the capital moved
void KaihatsuJoushou(int phase, SingenKekka& kekka);   // 32 development
void Junkou(int phase, SingenKekka& kekka);            // 36 a royal progress
void KyuudenZouei(int phase, SingenKekka& kekka);      // 37 a palace built

// Blows against other lords (proposals_rivals.cpp).
void JouhekiHakai(int phase, SingenKekka& kekka);      // 2 walls broken
void Rikan(int phase, SingenKekka& kekka);             // 4 discord sown
void Ryuugen(int phase, SingenKekka& kekka);           // 5 rumours
void NikoKyoushoku(int phase, SingenKekka& kekka);     // 18 two tigers set on each other
void KesshitaiHei(int phase, SingenKekka& kekka);      // 24 a band of the brave: the garrison
void KesshitaiJouheki(int phase, SingenKekka& kekka);  // 25 ... the walls
void KesshitaiKane(int phase, SingenKekka& kekka);     // 26 ... the treasury
void KesshitaiKaihatsu(int phase, SingenKekka& kekka); // 27 ... the development
void Iminzoku(int phase, SingenKekka& kekka);          // 35 the border tribes

// Alliances made, broken and helped (proposals_alliances.cpp).
void DoumeiHaki(int phase, SingenKekka& kekka);        // 3 an alliance broken
void DoumeiTeiketsu(int phase, SingenKekka& kekka);    // 17 an alliance made
void Gekibun(int phase, SingenKekka& kekka);           // 22 a call to arms
void KinEnjo(int phase, SingenKekka& kekka);           // 30 gold for an ally
void HeiEnjo(int phase, SingenKekka& kekka);           // 31 troops for an ally

// Proposals tied to particular generals (proposals_special.cpp).
void Irekawari123(int phase, SingenKekka& kekka);      // 28 generals 123 and 143 change
void Irekawari18(int phase, SingenKekka& kekka);       // 29 general 18 changes
void UnshuuMikan(int phase, SingenKekka& kekka);       // 34 mandarins: everyone rested
void KanuSuisen(int phase, SingenKekka& kekka);        // 38 general 17, free, recommended
void KanuHikinuki(int phase, SingenKekka& kekka);      // 39 general 17 poached
void ChouhiSuisen(int phase, SingenKekka& kekka);      // 40 general 18, free, recommended
void ChouhiHikinuki(int phase, SingenKekka& kekka);    // 41 general 18 poached
void KyuuyouKaifuku(int phase, SingenKekka& kekka);    // 42 one general rested
void IsseiGeya(int phase, SingenKekka& kekka);         // 43 the sworn brothers leave together

}  // namespace velmora::singen
