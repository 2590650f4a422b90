#include "siege/siege_captures.h"

#include "state/form1.h"
#include "state/roster_bounds.h"
#include "war/prisoners.h"

namespace velmora {
namespace {

// General bu goes to the winner's prisoners if HokakuSeihi allows; the caller empties his old
// place. A full list of prisoners lets him go free of it rather than lose him: he stays put.
bool Take(int bu) {
  const int w = F.ShouriKun;
  if (F.HokakuSuu[w] >= kHokakuBound || !HokakuSeihi(bu)) return false;
  F.HokakuBu[++F.HokakuSuu[w]][w] = i16(bu);
  return true;
}

bool Sides() { return IsKunshu(F.ShouriKun) && IsKunshu(F.HaibokuKun); }

bool TakeCastleLord() {
  i16& slot = F.ButaiBu[9][F.HaibokuKun];
  if (!Take(slot)) return false;
  slot = 0;
  return true;
}

bool TakeFromRoster(int p) {
  u8& entry = F.KunBusho[p][F.HaibokuKun];
  if (!Take(entry)) return false;
  entry = 0;
  return true;
}

bool TakeFromArmy(int s) {
  i16& slot = F.ButaiBu[s][F.HaibokuKun];
  if (!Take(slot)) return false;
  slot = 0;
  return true;
}

}  // namespace

bool KoujouHokakuIkkatsu() {
  if (!Sides()) return false;
  const int l = F.HaibokuKun;
  bool any = TakeCastleLord();
  for (int p = 1; p <= KunBushoCount(l); ++p) any = TakeFromRoster(p) || any;
  for (int s = 1; s <= 8; ++s) any = TakeFromArmy(s) || any;
  return any;
}

bool KoujouHokakuBara(std::string_view Moji) {
  if (!Sides()) return false;
  const int l = F.HaibokuKun;
  if (Moji == "joushu") return TakeCastleLord();
  const bool roster = Moji == "naisei";
  if (!roster && Moji != "kikan") return false;
  const int last = roster ? KunBushoCount(l) : 8;
  for (int p = F.SingenJun + 1; p <= last; ++p) {
    if (roster ? TakeFromRoster(p) : TakeFromArmy(p)) {
      F.SingenJun = i16(p);
      return true;
    }
  }
  F.SingenJun = i16(last + 1);
  return false;
}

}  // namespace velmora
