// Special skills. After its order, one of the acting side's leading generals may use his skill
// on the unit facing him. Arrows give the strong bow (skill 6) its chance: the archers look
// among the three leading units for him, while any other order lets only one general, drawn at
// random, try his skill.
#include "field/skills.h"

#include <algorithm>

#include "field/army.h"
#include "field/chance.h"
#include "field/combat.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kStrongBow = 6;
// The archers look this many times for a general with the strong bow before they give up.
constexpr int kBowSearches = 12;
constexpr int kStrategistSlot = 4;

bool ArrowOrder(int order) {
  return order == kOrderFallBackArrows || order == kOrderArrows || order == kOrderFireArrows;
}

// Orders too busy with the army itself (rallying, reforming, drawing back, moving, a plan) to
// leave a general room for a feat.
bool OrderLeavesNoRoom(int order) {
  return (order >= kOrderRally && order <= kOrderArrowsNext && order != kOrderFallBackArrows) ||
         order == kOrderAdvance || order == kOrderDrive || order == kOrderStrengthenWing ||
         order == kOrderPlan;
}

// The enemy slot facing leading slot s: the left wing faces the enemy's right.
int FacingSlot(int s) { return s == 1 ? 1 : s == 2 ? 3 : 2; }

int Skill(int bu) { return bu == 0 ? 0 : F.BuTokugi[bu]; }

// The leading slot whose general tries his skill, or 0.
int DrawSkilledSlot(int order) {
  const int a = F.KoudouKun;
  if (ArrowOrder(order)) {
    for (int i = 0; i < kBowSearches; ++i) {
      const int s = Rng().Between1And(3);
      if (Skill(SlotGeneral(s, a)) == kStrongBow) return s;
    }
    return 0;
  }
  const int s = Rng().Between1And(3);
  return Skill(SlotGeneral(s, a)) != 0 ? s : 0;
}

int Prowess(int bu) { return std::max<int>(F.BuBuyuu[bu], F.BuShogun[bu]); }

// Whether the battle gives skill k its moment, against the enemy slot `facing`.
bool SkillHasItsMoment(int k, int facing, int order) {
  const int a = F.KoudouKun, b = F.AiteKun;
  const int target = SlotGeneral(facing, b);
  switch (k) {
    case 1: case 2: case 3: return ArmiesEngaged();
    case 4: return ArmiesEngaged() && target != 0 && UnitState(facing, b) != kUnitConfused;
    case 5: {
      // Only a strategist outwitted by the enemy's leaves the enemy open to this.
      const int own = SlotGeneral(kStrategistSlot, a), theirs = SlotGeneral(kStrategistSlot, b);
      return own != 0 && F.BuGunshi[own] < (theirs != 0 ? F.BuGunshi[theirs] : 0) &&
             target != 0 && UnitState(facing, b) == kUnitNormal &&
             F.ButaiSuu[b] - F.TosshutsuSuu[b] != 1;
    }
    case kStrongBow: return ArrowOrder(order) && target != 0;
    default: return false;
  }
}

// Every filled leading slot of `lord` confused.
void ConfuseAllLeading(int lord) {
  for (int s = 1; s <= 3; ++s)
    if (const int bu = SlotGeneral(s, lord)) F.ButaiJoutai[bu] = kUnitConfused;
}

void LoseFormationStep(int lord) {
  if (F.Jin[lord] > 0) --F.Jin[lord];
}

}  // namespace

bool TokugiCheck() {
  const int a = F.KoudouKun;
  const int order = F.Meirei[a];
  if (OrderLeavesNoRoom(order)) return false;
  const int s = DrawSkilledSlot(order);
  if (s == 0 || UnitState(s, a) == kUnitConfused) return false;
  const int bu = SlotGeneral(s, a);
  const int k = Skill(bu);
  const int facing = FacingSlot(s);
  if (!SkillHasItsMoment(k, facing, order)) return false;
  const bool used = k == kStrongBow ? Chance(F.HeiTaiSuu[a], 100) : Chance(Prowess(bu) + 4, 30);
  if (!used) return false;
  F.TokugiBu = u8(bu);
  F.TokugiAite = u8(facing);
  return true;
}

void TokugiJikkou() {
  const int b = F.AiteKun;
  const int bu = F.TokugiBu;
  const int target = SlotGeneral(F.TokugiAite, b);
  switch (Skill(bu)) {
    case 1:
      ConfuseAllLeading(b);
      F.Jin[b] = 0;
      break;
    case 2: ConfuseAllLeading(b); break;
    case 3: F.Jin[b] = 0; break;
    case 4: case kStrongBow:
      if (target) F.ButaiJoutai[target] = kUnitConfused;
      LoseFormationStep(b);
      break;
    case 5:
      if (target) F.ButaiJoutai[target] = kUnitOverAdvanced;
      LoseFormationStep(b);
      break;
    default: return;
  }
  SJoutaiCheck(b);
  F.Higai[b] = 50 * Prowess(bu);
}

}  // namespace velmora
