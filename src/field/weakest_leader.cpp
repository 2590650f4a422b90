#include "field/events.h"

#include "state/form1.h"

namespace velmora {

namespace {

// A wing (slot 2 or 3) led by a worse general than the 大将's own is the weak point; slot 3 is
// looked at first. Without a 大将 there is nothing to compare with, and slot 1 stands.
int Weakest(int side) {
  const int lead = F.ButaiBu[1][side];
  if (lead == 0) return 1;
  for (int s : {3, 2}) {
    const int wing = F.ButaiBu[s][side];
    if (wing != 0 && F.BuShogun[wing] < F.BuShogun[lead]) return s;
  }
  return 1;
}

}  // namespace

void SearchYowa() {
  F.YowaIchi[F.ShuKun] = i16(Weakest(F.ShuKun));
  F.YowaIchi[F.KouKun] = i16(Weakest(F.KouKun));
}

}  // namespace velmora
