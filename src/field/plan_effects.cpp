// What a plan does to the enemy when it is carried out. The soldiers it kills are only left in
// Higai(B): the battle screen takes them one by one, each with his fate.
#include <algorithm>

#include "field/combat.h"
#include "field/order_codes.h"
#include "field/plans.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/prisoners.h"

namespace velmora {

namespace {

// Arrows a side can carry: the count shows two digits.
constexpr int kArrowsMost = 99;

void Confuse(int bu) {
  if (bu != 0) F.ButaiJoutai[bu] = kUnitConfused;
}

void ConfuseAllLeaders(int b) {
  for (int s = 1; s <= 3; ++s) Confuse(F.ButaiBu[s][b]);
}

void SetMorale(int b, i16 morale) {
  F.Shiki[b] = morale;
  HensuuHosei("shiki");
}

// The general aimed at is led away to be dealt with after the war; a wing leader's unit goes
// with him.
void Capture(int a, int b, int slot, bool wingLeader) {
  const int bu = F.ButaiBu[slot][b];
  if (bu == 0 || !TakePrisoner(a, bu)) return;
  F.ButaiBu[slot][b] = 0;
  if (wingLeader) --F.ButaiSuu[b];
  SJoutaiCheck(a);
  SJoutaiCheck(b);
  CountTandB(b);
  SearchYowa();
}

// The wing leader aimed at brings his unit over, in good order, to A's first empty wing; his
// desertion throws B's army into disorder.
void Desert(int a, int b, int slot) {
  const int bu = F.ButaiBu[slot][b];
  int wing = 0;
  for (int s : {2, 3})
    if (wing == 0 && F.ButaiBu[s][a] == 0) wing = s;
  if (bu == 0 || wing == 0) return;
  F.ButaiJoutai[bu] = kUnitNormal;
  F.ButaiBu[wing][a] = i16(bu);
  F.ButaiBu[slot][b] = 0;
  ++F.ButaiSuu[a];
  --F.ButaiSuu[b];
  SJoutaiCheck(a);
  SJoutaiCheck(b);
  CountTandB(a);
  CountTandB(b);
  SearchYowa();
  F.Higai[b] = F.ShutsuHei[b] / 4;
}

// A quarter of the enemy's arrows, as many as A's quivers hold; the rest stay with the enemy.
void TakeArrows(int a, int b) {
  const int quarter = int(RoundHalfEven(F.Yumiya[b] / 4.0));
  const int taken = std::clamp(kArrowsMost - F.Yumiya[a], 0, quarter);
  F.Yumiya[a] += taken;
  F.Yumiya[b] -= taken;
}

}  // namespace

void KeiryakuJikkou() {
  const int a = F.KoudouKun, b = F.AiteKun;
  const int slot = F.NeraiIchi[a];
  const int target = slot >= 1 && slot <= 9 ? F.ButaiBu[slot][b] : 0;
  const i32 troops = F.ShutsuHei[b];
  F.Higai[b] = 0;
  switch (F.Keiryaku[a]) {
    case kPlanStrikeAdvanced:
      Confuse(target);
      F.Higai[b] = troops / 12;
      break;
    case kPlanMoraleLow: SetMorale(b, i16(F.Shiki[b] * 9 / 10)); break;
    case kPlanAmbush: F.Higai[b] = troops * 3 / 20; break;
    case kPlanConfuseUnit: Confuse(target); break;
    case kPlanBreakFormation: F.Jin[b] = 0; break;
    case kPlanMoraleHigh: SetMorale(b, i16(F.Shiki[b] * 7 / 10)); break;
    case kPlanConfuseAll: ConfuseAllLeaders(b); break;
    case kPlanTenSides:
      ConfuseAllLeaders(b);
      F.Jin[b] = 0;
      F.Higai[b] = troops * 3 / 10;
      break;
    case kPlanSeizeCity: F.KeiryakuZenmetsu = true; break;
    case kPlanTakeArrows: TakeArrows(a, b); break;
    case kPlanCaptureLeader: if (slot >= 1 && slot <= 9) Capture(a, b, slot, true); break;
    case kPlanCaptureGeneral: if (slot >= 1 && slot <= 9) Capture(a, b, slot, false); break;
    case kPlanFire:
      F.Chikei[b] = kTerrainBurning;
      F.Higai[b] = troops / 4;
      break;
    case kPlanFlood: case kPlanRocks: F.Higai[b] = troops / 3; break;
    case kPlanMountain: SetMorale(b, i16(F.Shiki[b] / 2)); break;
    case kPlanDesertion: if (slot >= 1 && slot <= 9) Desert(a, b, slot); break;
    default: break;  // 7 and 12 do nothing
  }
  SJoutaiCheck(b);
}

}  // namespace velmora
