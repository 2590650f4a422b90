/*
 * Keeps what the city information window reads. It charges for a foreign city's details once, and
 * it pages the generals list through ListSuu, ListTop and ListBu. It also turns a general's
 * figures into the card's texts and box counts. OpenList must run before the page functions, which
 * read the state it sets.
 */
#include "campaign/city_info.h"

#include <algorithm>
#include <cstddef>

#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kTopRating = 6;

}  // namespace

bool PayToshiJouhou(int Kun1, int To1) {
  if (!IsToshi(To1) || !IsKunshu(Kun1)) return false;
  // Details already bought cost nothing again.
  if (F.ToshiJouhouFlg[To1] == 1) return true;
  if (F.KunKane[Kun1] < kToshiJouhouHi) return false;
  F.KunKane[Kun1] -= kToshiJouhouHi;
  F.ToshiJouhouFlg[To1] = 1;
  return true;
}

int ListBusho(int kind, int Pos) {
  if (Pos < 1) return 0;
  if (kind == kListFreeGenerals) {
    if (!IsToshi(F.SelTo) || Pos > ZaiyaCount(F.SelTo)) return 0;
    return F.Zaiya[std::size_t(Pos)][F.SelTo];
  }
  if (!IsKunshu(F.SelKun) || Pos > KunBushoCount(F.SelKun)) return 0;
  return F.KunBusho[std::size_t(Pos)][F.SelKun];
}

void OpenList(int kind) {
  if (kind == kListFreeGenerals)
    F.ListSuu = i16(IsToshi(F.SelTo) ? ZaiyaCount(F.SelTo) : 0);
  else
    F.ListSuu = i16(IsKunshu(F.SelKun) ? KunBushoCount(F.SelKun) : 0);
  // ListSakusei reads ListSuu and ListTop, so they are set before it.
  F.ListTop = 0;
  Yajirushi();
  ListSakusei(kind);
}

// Exactly kListPageRows entries still fit on one page.
void Yajirushi() { F.ListPageFlg = F.ListSuu > kListPageRows ? -1 : 0; }

void ListSakusei(int kind) {
  for (int i = 1; i <= kListPageRows; ++i) {
    const int pos = F.ListTop + i;
    // Rows past the list are zeroed, so a short last page keeps no generals from the page before.
    F.ListBu[i] = i16(pos <= F.ListSuu ? ListBusho(kind, pos) : 0);
  }
}

// ListTop 20 of ListSuu 25 gives 5 rows; an empty list gives 0.
int PageRows() { return std::clamp(F.ListSuu - F.ListTop, 0, kListPageRows); }

int PrevPageTop(int Top, int Suu) {
  if (Top > 0) return std::max(Top - kListPageRows, 0);
  // Suu 25 from the first page gives 10 * (24 / 10) = 20, the last page's start; an empty list
  // stays at 0.
  return Suu > 0 ? kListPageRows * ((Suu - 1) / kListPageRows) : 0;
}

int NextPageTop(int Top, int Suu) {
  const int next = Top + kListPageRows;
  // Top 20 of Suu 25 gives 30, which is not below 25, so it wraps to 0.
  return next < Suu ? next : 0;
}

std::string HyoukaMoji(int Value, int Kind) {
  static const char* const kLetters[] = {"－", "Ｅ", "Ｄ", "Ｃ", "Ｂ", "Ａ", "Ｓ"};
  switch (Kind) {
    case 0: return Value >= 1 && Value <= 6 ? F.MibunName[std::size_t(Value)] : "";
    case 1: return Value >= 0 && Value <= kTopRating ? kLetters[Value] : "";
    case 2: {
      std::string bar;
      for (int i = 0; i < std::clamp(Value, 0, kTopRating); ++i) bar += "■";
      return bar;
    }
    default: return "";
  }
}

int KyuyouBars(int Bu1) {
  if (!IsBusho(Bu1)) return 0;
  return std::clamp<int>(F.BuKyuyou[Bu1], 0, kTopRating);
}

int FumanBars(int Bu1) {
  if (!IsBusho(Bu1) || F.BuMibun[Bu1] == 1) return 0;
  const int limit = F.BuFumanGen[Bu1];
  // A general with no patience left at all stands at his limit from the start.
  if (limit <= 0) return kTopRating;
  // The whole part of Fuman / FumanGen x 100 / 15, in whole numbers so that a box is never lost
  // to rounding at its very edge.
  const int boxes = std::max<int>(F.BuFuman[Bu1], 0) * 100 / (limit * 15);
  // Fuman 30 under limit 100 gives 3000 / 1500 = 2 boxes. Fuman 90 gives 6, so the column fills
  // before the limit, and the clamp holds anything beyond.
  return std::clamp(boxes, 0, kTopRating);
}

}  // namespace velmora
