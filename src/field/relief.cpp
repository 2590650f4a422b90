// Relief forces. An ally's general, drawn when the army was raised, marches to the side's help:
// he arrives on his turn, attacks once in each of the side's slots, and withdraws on another
// turn. He brings his name and his generalship; his troops are never counted.
#include "field/relief.h"

#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kNone = 0, kMarching = 1, kOnTheField = 2;
constexpr int kNothing = 0, kArrives = 1, kAttacks = 2, kAttacksAndWithdraws = 3;

}  // namespace

int EngunKougekiCheck() {
  const int a = F.KoudouKun;
  switch (F.EngunJoutai[a]) {
    case kMarching:
      if (F.SenTurn < F.EngunTouchaku[a]) return kNothing;
      F.EngunJoutai[a] = kOnTheField;
      return kArrives;
    case kOnTheField:
      if (F.SenTurn < F.EngunTettai[a]) return kAttacks;
      F.EngunJoutai[a] = kNone;
      return kAttacksAndWithdraws;
    default: return kNothing;
  }
}

void EngunKougeki() {
  const int a = F.KoudouKun;
  const int bu = F.EngunBu[a];
  F.Higai[F.AiteKun] = 50 * (bu != 0 ? F.BuShogun[bu] : 0) + 200;
}

}  // namespace velmora
