// The commanders' decisions that read the tactic table or the ground: the tactic type's answer
// to the field, the answer to the enemy's terrain plans, and the repair of the formation.
#include "field/decisions.h"
#include "field/decisions_reading.h"
#include "field/plans.h"

namespace velmora {

using namespace decisions;

namespace {

// The ground the enemy's plan `plan` needs A to stand on; 0 for a plan that needs none.
int GroundThePlanNeeds(int plan) {
  switch (plan) {
    case kPlanFire: return kTerrainForest;
    case kPlanFlood: return kTerrainRiver;
    case kPlanMountain: return kTerrainMountain;
    default: return 0;
  }
}

// Where A's strategist would have B stand for one of his plans (0 for none): rocks are only
// rolled onto the plain from a mountain A holds.
int GroundForOwnPlan(int plan) {
  switch (plan) {
    case kPlanFire: return kTerrainForest;
    case kPlanFlood: return kTerrainRiver;
    case kPlanMountain: return kTerrainMountain;
    case kPlanRocks: return F.Chikei[SideA()] == kTerrainMountain ? kTerrainPlain : 0;
    default: return 0;
  }
}

// The drive: a side of the tactic types that play for their strategist (2 and 4), whose
// strategist is not outclassed, drives a large enemy onto the ground of one of his plans, looked
// for from his last plan slot down. Answers 23 or 0.
int DriveForPlan() {
  const int a = SideA(), b = SideB();
  const int ownStrategist = SlotGeneral(4, a), theirs = SlotGeneral(4, b);
  const int t = TacticType();
  if (F.Chikei[b] == kTerrainBurning || LastOrder() == kOrderDrive) return 0;
  if (F.BuGunshi[ownStrategist] + 1 < F.BuGunshi[theirs]) return 0;
  if ((t != 2 && t != 4) || F.ShutsuHei[b] <= 4999) return 0;
  for (int slot = 20; slot >= 1; --slot) {
    const int ground = GroundForOwnPlan(F.BuKeiryaku[slot][ownStrategist]);
    if (ground == 0 || F.Chikei[b] == ground || !HasTileLeft(ground)) continue;
    F.IdouSaki[b] = u8(ground);
    F.OidashiFlg[a] = 1;
    return kOrderDrive;
  }
  return 0;
}

}  // namespace

int TaiouAlgo() {
  const int a = SideA(), b = SideB(), s = ChiefShogun();
  if (F.KonranSuu[a] > 0 || F.Meirei[b] == kOrderEncircle) return 0;
  const int favourite = FavouriteGround(a);
  // The enemy's strategist prepares a plan: a shrewd 大将 leaves the ground it needs.
  if (F.Meirei[b] == kOrderPlan && Chance((s + 4) * (s + 4), 500)) {
    const int needed = GroundThePlanNeeds(F.Keiryaku[b]);
    if (needed != 0 && OtherTileLeft(needed)) {
      F.IdouSaki[a] = kMoveToAnyOther;
      return MoveAway();
    }
  }
  // Seek the favourite ground, unless the enemy has just driven A where it wants it.
  const bool wantsFavourite =
      favourite != 0 && F.Chikei[a] != favourite && HasTileLeft(favourite);
  if (F.OidashiFlg[b] == 0) {
    if (Apart()) {
      if (wantsFavourite && Chance(s + 4, 10)) {
        F.IdouSaki[a] = kMoveToFavourite;
        return kOrderMove;
      }
    } else {
      const int roll = TableRoll();
      const int order = TableOrder(roll, kEngagedFavouriteGround);
      if (F.TosshutsuSuu[a] == 0 && wantsFavourite && order != 0) return order;
    }
  }
  // A strategist who can roll rocks wants the mountain.
  if (F.BuRakuseki[SlotGeneral(4, a)] != 0 && F.Chikei[a] != kTerrainMountain &&
      Chance((s + 4) * (s + 4), 100) && F.Chikei[a] != favourite &&
      HasTileLeft(kTerrainMountain)) {
    F.IdouSaki[a] = kTerrainMountain;
    return MoveAway();
  }
  return 0;
}

int JinnaoshiAlgo() {
  const int a = SideA(), last = LastOrder(), s = ChiefShogun();
  if (last == kOrderReform || last == kOrderFallBackReform || F.KonranSuu[a] > 0) return 0;
  // An army with no training has no formation to repair (and no ceiling to measure it by).
  if (F.JinMax[a] <= 0) return 0;
  const int jin = F.Jin[a];
  const auto percent = RoundHalfEven(double(jin) / F.JinMax[a] * 100.0);
  if (jin > F.JinMax[a] - 2 && percent > 50) return 0;
  // The more broken the formation, the likelier the repair.
  if (!Chance(s, jin * jin + s)) return 0;
  const int roll = TableRoll();
  // The engaged repair takes whatever the table holds: no answer there is refused.
  return TableOrder(roll, Apart() ? kReformApart : kReformEngaged);
}

int StandardAlgo() {
  const int a = SideA(), b = SideB(), last = LastOrder();
  const int roll = TableRoll();
  auto table = [roll](int situation) { return TableOrder(roll, situation); };
  // "Take" an order: answer it unless it repeats last turn's; then the next rule is tried.
  auto differs = [last](int order) { return order != last; };
  const int theirOrder = F.Meirei[b];
  const bool defender = a == F.ShuKun;

  if (Apart()) {
    if (F.Yumiya[a] > 0) {
      const int volley =
          table(F.Chikei[b] == kTerrainForest ? kApartArrowsEnemyInForest : kApartArrows);
      if (differs(volley)) return volley;
    }
    return table(kApartFallback);
  }
  if (theirOrder == kOrderCharge && F.Chikei[a] != FavouriteGround(a)) {
    if (const int r = table(kEnemyChargesOffFavouriteGround); differs(r)) return r;
  }
  if (theirOrder == kOrderStrikeWeakest) {
    if (const int r = table(kEnemyStrikesWeakest); differs(r)) return r;
  }
  if (theirOrder == kOrderEncircle) {
    if (const int r = table(kEnemyEncircles); differs(r)) return r;
  }
  if (defender && 2LL * F.ShutsuHei[a] < F.ShutsuHei[b]) {
    if (const int r = table(kDefenderOutnumbered); differs(r)) return r;
  }
  // A defender bleeding badly today, worse than the enemy, still whole and with arrows.
  if (defender && F.TosshutsuSuu[a] == 0 && F.ShutsuHei[a] < 10LL * F.HigaiNichi[a] &&
      F.HigaiNichi[b] < F.HigaiNichi[a] && F.KonranSuu[a] == 0 &&
      theirOrder != kOrderEncircle && F.Yumiya[a] > 2) {
    if (const int r = table(kDefenderLosingHeavily); r != 0 && differs(r)) return r;
  }
  if (F.ShutsuHei[a] > 3LL * F.ShutsuHei[b]) {
    // A collapsed formation cannot close a ring round the enemy.
    const int r = table(kThreeTimesTheEnemy);
    if (differs(r) && !(r == kOrderEncircle && F.Jin[a] == 0)) return r;
  }
  if (F.KonranSuu[b] > 0) {
    for (int slot = 1; slot <= 3; ++slot) {
      if (UnitState(slot, b) == kUnitConfused) {
        F.NeraiIchi[a] = u8(slot);
        break;
      }
    }
    if (const int r = table(kConfusedEnemyUnit); differs(r)) return r;
  }
  if (const int r = DriveForPlan(); r != 0) return r;
  const int weakest = F.YowaIchi[b];
  const int weakLeader = SlotGeneral(weakest, b);
  if (weakLeader != 0 && ShogunOf(weakLeader) <= 2) {
    F.NeraiIchi[a] = u8(weakest);
    if (const int r = table(kWeakEnemyLeader); differs(r)) return r;
  }
  if (last != kOrderStrikeLeaderless) {
    for (int slot : {2, 3}) {
      if (SlotGeneral(slot, b) == 0) {
        F.NeraiIchi[a] = u8(slot);
        return kOrderStrikeLeaderless;
      }
    }
  }
  // The fallback: an army that repeated an attack switches between a charge and a plain one.
  const int r = table(kEngagedFallback);
  if (differs(r)) return r;
  if (r == kOrderAttack || r == kOrderAllOut) return kOrderCharge;
  if (r == kOrderCharge) return kOrderAttack;
  return r;
}

}  // namespace velmora
