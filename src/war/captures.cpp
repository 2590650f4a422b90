#include "war/captures.h"

#include "state/form1.h"
#include "state/roster_bounds.h"
#include "war/prisoners.h"

namespace velmora {
namespace {

// General bu goes to the winner's prisoners and leaves slot s of the loser's army. A full list
// of prisoners lets him go free of it rather than lose him: he stays in his slot.
bool TakeFromSlot(int s) {
  const int w = F.ShouriKun, l = F.HaibokuKun;
  const int bu = F.ButaiBu[s][l];
  if (F.HokakuSuu[w] >= int(F.HokakuBu.size()) - 1 || !HokakuSeihi(bu)) return false;
  F.HokakuBu[++F.HokakuSuu[w]][w] = i16(bu);
  F.ButaiBu[s][l] = 0;
  return true;
}

bool Sides() { return IsKunshu(F.ShouriKun) && IsKunshu(F.HaibokuKun); }

}  // namespace

bool HokakuIkkatsu() {
  bool any = false;
  if (Sides())
    for (int s = F.SingenJun + 1; s <= 8; ++s) any = TakeFromSlot(s) || any;
  F.SingenJun = 9;
  return any;
}

bool HokakuBara() {
  if (Sides())
    for (int s = F.SingenJun + 1; s <= 8; ++s)
      if (TakeFromSlot(s)) {
        F.SingenJun = i16(s);
        return true;
      }
  F.SingenJun = 9;
  return false;
}

}  // namespace velmora
