// The strategist's choice of a plan: drawn from his twenty plan slots, weighed against the field,
// against his own skill and against the hours left today; and the check that drops a plan in
// preparation once the field has changed under it.
#include <limits>
#include <vector>

#include "field/army.h"
#include "field/order_codes.h"
#include "field/plans.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {

namespace {

constexpr int kStrategistSlot = 4;

// A plan's place in the strategist's list sets how long it takes to prepare: the later slots hold
// the plans that need more turns.
constexpr char kTurnsBySlot[] = "11111111222223334455";

int A() { return F.KoudouKun; }
int B() { return F.AiteKun; }
int Strategist() { return F.ButaiBu[kStrategistSlot][A()]; }
// The enemy general the plan aims at.
int Target() { return SlotGeneral(F.NeraiIchi[A()], B()); }

// The terrain plan that fits the ground the enemy was driven onto.
int TerrainPlanFor(int ground) {
  switch (ground) {
    case kTerrainPlain: return 18;     // 落石
    case kTerrainMountain: return 17;  // 山計
    case kTerrainRiver: return 16;     // 水計
    case kTerrainForest: return 15;    // 火計
    default: return 0;
  }
}

// B's leading slots whose unit is in one of the states asked for.
std::vector<int> LeadingSlotsIn(std::initializer_list<int> states) {
  std::vector<int> slots;
  for (int s = 1; s <= 3; ++s) {
    const int bu = F.ButaiBu[s][B()];
    if (bu == 0) continue;
    for (int state : states)
      if (F.ButaiJoutai[bu] == state) slots.push_back(s);
  }
  return slots;
}

// Aims the plan at one of `slots`, drawn evenly; false when there is none to aim at.
bool AimAtOneOf(const std::vector<int>& slots) {
  if (slots.empty()) return false;
  F.SaiyouNerai = i16(slots[std::size_t(Rng().Between1And(int(slots.size())) - 1)]);
  return true;
}

bool AllLeadersConfused() { return F.KonranSuu[B()] == F.ButaiSuu[B()]; }

// How near a wing leader is to leaving his lord, in hundredths of his limit. A general whose
// limit is 0 or less is already at it.
int DesertionLean(int bu) {
  const int limit = F.BuFumanGen[bu];
  if (limit <= 0) return std::numeric_limits<int>::max();
  return int(Floor((F.BuFuman[bu] + 20) * 100.0 / limit));
}

// 離反: the wing leader of B most ready to leave, slot 2 on a tie; none below half his limit.
bool AimAtADeserter() {
  int best = 0, bestLean = 0;
  for (int s : {2, 3}) {
    const int bu = F.ButaiBu[s][B()];
    if (bu == 0) continue;
    const int lean = DesertionLean(bu);
    if (lean >= 50 && (best == 0 || lean > bestLean)) {
      best = s;
      bestLean = lean;
    }
  }
  if (best == 0) return false;
  F.SaiyouNerai = i16(best);
  return true;
}

bool OwnsOnlyTheCityAtStake(int side) {
  return F.SelTo == F.KunHonkyo[side] && F.KunToshiSuu[side] == 1;
}

// Whether the field allows the plan drawn, aiming it where it needs a target.
bool FieldAllows(int plan) {
  const int a = A(), b = B();
  switch (plan) {
    // 突出叩き drawn from the list still needs a unit out of line to strike; without one it
    // would be dropped on the next turn, having named no one.
    case kPlanStrikeAdvanced: return AimAtOneOf(LeadingSlotsIn({kUnitOverAdvanced}));
    case kPlanMoraleLow: case kPlanMoraleHigh: return F.Shiki[b] > 0;
    case kPlanAmbush: return F.ShutsuHei[b] >= 2500;
    case kPlanConfuseUnit:
      return !AllLeadersConfused() && AimAtOneOf(LeadingSlotsIn({kUnitNormal, kUnitOverAdvanced}));
    case kPlanBreakFormation: return F.Jin[b] > 0;
    case kPlanNothing7: case kPlanNothing12: return true;
    case kPlanConfuseAll: return !AllLeadersConfused();
    // A small enemy before a large army is not worth an ambush on all sides.
    case kPlanTenSides: return !(F.ShutsuHei[b] <= 2499 && F.ShutsuHei[a] > 4999);
    // A lord's last city is held to the end: no ruse takes it.
    case kPlanSeizeCity: return !OwnsOnlyTheCityAtStake(b);
    case kPlanTakeArrows: return F.Yumiya[a] <= 4 && F.Yumiya[b] >= 10;
    case kPlanCaptureLeader: {
      std::vector<int> wings;
      for (int s : {2, 3})
        if (F.ButaiBu[s][b] != 0) wings.push_back(s);
      return AimAtOneOf(wings);
    }
    case kPlanCaptureGeneral: {
      std::vector<int> officers;
      for (int s = 5; s <= 8; ++s)
        if (F.ButaiBu[s][b] != 0) officers.push_back(s);
      return AimAtOneOf(officers);
    }
    case kPlanFire: return F.Chikei[b] == kTerrainForest;
    case kPlanFlood: return F.Chikei[b] == kTerrainRiver;
    case kPlanMountain: return F.Chikei[b] == kTerrainMountain;
    case kPlanRocks: return F.Chikei[b] == kTerrainPlain && F.Chikei[a] == kTerrainMountain;
    case kPlanDesertion: return F.ButaiSuu[a] < 3 && AimAtADeserter();
    default: return false;
  }
}

// The divisor of the skill check: the harder the plan, the larger.
int Difficulty(int plan) {
  switch (plan) {
    case kPlanStrikeAdvanced: case kPlanMoraleLow: case kPlanAmbush: case kPlanConfuseUnit:
    case kPlanBreakFormation: case kPlanRocks:
      return 2;
    case kPlanMoraleHigh: case kPlanTakeArrows: return 5;
    case kPlanConfuseAll: return 7;
    case kPlanTenSides: case kPlanCaptureLeader: case kPlanCaptureGeneral: return 10;
    case kPlanSeizeCity: return 15;
    default: return 1;  // 7, 12, the terrain plans 15..17 and 19
  }
}

}  // namespace

int GunsiCheck() {
  const int a = A();
  const int before = F.ZenMeirei[a];
  // The orders carried out on the next turn leave no room for a plan.
  const bool canPropose = Strategist() != 0 && !IsNextTimeOrder(before);
  if (before == kOrderPlan && F.KeiryakuJunbi[a] > 0) return KeiryakuFuka() == 1 ? 2 : 0;
  if (canPropose) {
    F.Keiryaku[a] = i16(SelectKeiryaku());
    if (F.Keiryaku[a] != 0 && KeiryakuSeihi() && NokoTurnCheck()) return 1;
  }
  F.Keiryaku[a] = 0;
  F.KeiryakuJunbi[a] = 0;
  return 0;
}

int SelectKeiryaku() {
  const int a = A(), b = B(), S = Strategist();
  const bool drove = F.OidashiFlg[a] == 1;
  int slot = 0;
  // The enemy was driven onto this ground for the plan that suits it.
  if (drove) {
    const int wanted = TerrainPlanFor(F.Chikei[b]);
    for (int s = 1; s <= 20 && slot == 0; ++s)
      if (wanted != 0 && F.BuKeiryaku[s][S] == wanted) slot = s;
  }
  if (slot == 0) slot = Rng().Between1And(20);
  const int plan = S != 0 ? F.BuKeiryaku[slot][S] : 0;
  F.KeiryakuJunbi[a] = i16(kTurnsBySlot[slot - 1] - '0');

  // An enemy unit out of line is an opportunity a sharp strategist takes before any other.
  const int d = Rng().Between1And(10);
  if (F.BuGunshi[S] >= d && !drove && F.TosshutsuSuu[b] != 3 &&
      AimAtOneOf(LeadingSlotsIn({kUnitOverAdvanced}))) {
    F.KeiryakuJunbi[a] = 1;
    return 1;
  }
  return FieldAllows(plan) ? plan : 0;
}

bool KeiryakuSeihi() {
  const int r = Rng().Between1And(Difficulty(F.Keiryaku[A()]));
  return F.BuGunshi[Strategist()] >= r;
}

bool NokoTurnCheck() {
  const int plan = F.Keiryaku[A()];
  if (plan < kPlanStrikeAdvanced || plan > kPlanBreakFormation) return true;
  // The small plans must be carried out before nightfall puts the armies apart; one that needs
  // five turns never fits in a day.
  switch (F.KeiryakuJunbi[A()]) {
    case 1: return F.YasenPhase <= 850;
    case 2: return F.YasenPhase <= 750;
    case 3: return F.YasenPhase <= 650;
    case 4: return F.YasenPhase <= 550;
    default: return false;
  }
}

int KeiryakuFuka() {
  const int a = A(), b = B();
  if (F.KeiryakuJunbi[a] == 0) return 1;
  bool gone = false;
  switch (F.Keiryaku[a]) {
    case kPlanStrikeAdvanced:
      gone = F.ButaiJoutai[Target()] != kUnitOverAdvanced || F.TosshutsuSuu[b] == 3;
      break;
    case kPlanConfuseAll: gone = AllLeadersConfused(); break;
    case kPlanTakeArrows: gone = F.Yumiya[b] <= 0; break;
    case kPlanCaptureGeneral: gone = Target() == 0; break;
    case kPlanFire: gone = F.Chikei[b] != kTerrainForest; break;
    case kPlanFlood: gone = F.Chikei[b] != kTerrainRiver; break;
    case kPlanMountain: gone = F.Chikei[b] != kTerrainMountain; break;
    case kPlanRocks: gone = F.Chikei[b] != kTerrainPlain || F.Chikei[a] != kTerrainMountain; break;
    default: break;
  }
  return gone ? 1 : 0;
}

}  // namespace velmora
