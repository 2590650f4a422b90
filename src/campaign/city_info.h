// What the player may learn of a city: the price of a foreign city's details, the pages of the
// information window's list of generals, and a general's figures as the details card shows them.
// Nothing here draws; the city's information window shows what these leave in the state.
#pragma once

#include <string>

namespace velmora {

// What a foreign city's walls and generals cost to look at, once a turn.
inline constexpr int kToshiJouhouHi = 100;
// Rows on a page of the information window's list.
inline constexpr int kListPageRows = 10;

// The two lists the window shows (ListSakusei's kind): a lord's generals, a city's free generals.
enum ListKind { kListGenerals = 0, kListFreeGenerals = 1 };

// Lord Kun1 asks for city To1's details. Known already this turn they cost nothing; otherwise he
// pays kToshiJouhouHi and the city is known until his turn ends. False, and nothing changes, when
// he cannot pay.
bool PayToshiJouhou(int Kun1, int To1);

// Opens list `kind` of the city SelTo (its owner SelKun's generals, or its free generals): its
// length, the first page and the page flag.
void OpenList(int kind);
// The general at list position Pos (1..ListSuu) of list `kind`; 0 outside the list.
int ListBusho(int kind, int Pos);
// The page flag (Yajirushi): -1 when the list runs to more than one page, else 0.
void Yajirushi();
// Fills the page's rows: row i is list position ListTop + i while that is within the list.
void ListSakusei(int kind);
// Rows filled on the page now shown.
int PageRows();

// Where the page arrows lead from the page after position Top of a list of Suu entries. Back
// from the first page wraps to the last, forward from the last back to the first.
int PrevPageTop(int Top, int Suu);
int NextPageTop(int Top, int Suu);

// The card's rating texts: kind 0 the status title of status Value, kind 1 the grade letter and
// kind 2 the bar of rating Value 0..6; anything else the empty text.
std::string HyoukaMoji(int Value, int Kind);

// Boxes of the card's rest column: BuKyuyou, 0 while he is chosen for a sortie.
int KyuyouBars(int Bu1);
// Boxes of the card's discontent column, 0..6: a sixth of the way to leaving per box, a full
// column at the limit. A lord is never discontented with himself: none.
int FumanBars(int Bu1);

}  // namespace velmora
