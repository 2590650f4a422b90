// The follow-up effects of the acting side's order (A = KoudouKun against B = AiteKun), and
// leading units that rush ahead after an attack. Each check leaves in Kahi whether there is
// something to show and, if so, the message, its speaker and the partial redraw it needs.
#include "field/follow_up.h"

#include <algorithm>
#include <cstdint>

#include "field/army.h"
#include "field/chance.h"
#include "field/combat.h"
#include "field/order_codes.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

void Show(int message, int side, int speaker, int redraw) {
  F.Kahi = 1;
  F.GameMode = i16(message);
  F.HanashiteKun = u8(side);
  F.SelBu = u8(speaker);
  F.BubunCode = i16(redraw);
}

// The enemy's 大将 answers most effects.
void EnemyTaishouSays(int message, int redraw) {
  Show(message, F.AiteKun, TaishouOf(F.AiteKun), redraw);
}

// The formation of B loses a step; true when that was its last one.
bool FormationHit() {
  const int b = F.AiteKun;
  F.KoukaHyouji = 1;
  const bool collapsed = F.Jin[b] == 1;
  --F.Jin[b];
  return collapsed;
}

int TaishouShogunOf(int lord) { return ShogunOf(TaishouOf(lord)); }

// A confused unit is calmed with chance 4 in (12 - its general's generalship): 1 calmed, 2 not.
int KonNaoshiSeihi(int bu) { return Chance(4, 12 - ShogunOf(bu)) ? 1 : 2; }

// The 大将's own unit always obeys; a wing obeys with chance 4 in (12 - its general's temper):
// 1 held back, 2 not.
int TotsuNaoshiSeihi(int slot, int bu) {
  if (slot == 1) return 1;
  return Chance(4, 12 - F.BuSekkyoku[bu]) ? 1 : 2;
}

// Orders 2 and 9 visit A's leading units in turn, from the slot after SingenJun; each call shows
// the next unit in `state`, or finds nothing when none is left. Returns its slot, else 0.
int NextUnitIn(int state) {
  const int a = F.KoudouKun;
  for (int slot = F.SingenJun + 1; slot <= 3; ++slot) {
    F.SingenJun = i16(slot);
    if (SlotGeneral(slot, a) != 0 && UnitState(slot, a) == state) return slot;
  }
  return 0;
}

void CalmNextUnit() {
  const int a = F.KoudouKun;
  const int slot = NextUnitIn(kUnitConfused);
  if (slot == 0) return;
  const int bu = SlotGeneral(slot, a);
  if (KonNaoshiSeihi(bu) == 1) {
    F.ButaiJoutai[bu] = kUnitNormal;
    SJoutaiCheck(a);
    Show(kModeUnitCalmed, a, bu, kModeUnitCalmed);
  } else {
    Show(kModeUnitStillConfused, a, bu, 0);
  }
}

void HoldBackNextUnit() {
  const int a = F.KoudouKun;
  const int slot = NextUnitIn(kUnitOverAdvanced);
  if (slot == 0) return;
  const int bu = SlotGeneral(slot, a);
  if (TotsuNaoshiSeihi(slot, bu) == 1) {
    F.ButaiJoutai[bu] = kUnitNormal;
    SJoutaiCheck(a);
    Show(kModeUnitHeldBack, a, bu, kModeUnitHeldBack);
  } else {
    Show(kModeUnitNotHeldBack, a, bu, 0);
  }
}

// Fire arrows set a forest alight, but not in the last time of the day.
void PlusHiya() {
  const int a = F.KoudouKun, b = F.AiteKun;
  if (F.Chikei[b] != kTerrainForest || F.YasenPhase >= 900) return;
  if (!Chance(TaishouShogunOf(a), TaishouShogunOf(b) + 4)) return;
  F.Chikei[b] = kTerrainBurning;
  EnemyTaishouSays(kModeForestAlight, kModeForestAlight);
}

void PlusTotsugeki() {
  const int a = F.KoudouKun, b = F.AiteKun;
  // A parry takes the charge even when the formation has already collapsed.
  if (F.Meirei[b] == kOrderParry) {
    EnemyTaishouSays(kModeChargeParried, 0);
    return;
  }
  if (F.Chikei[b] == F.BuHeishu[TaishouOf(b)]) {
    EnemyTaishouSays(kModeChargeHeld, 0);
    return;
  }
  if (F.Jin[b] == 0) return;
  if (!Chance(TaishouShogunOf(a), TaishouShogunOf(b) + 4)) return;
  // The meter shows the formation's loss, whichever line is spoken.
  const bool collapsed = FormationHit();
  EnemyTaishouSays(collapsed ? kModeFormationCollapsed : kModeChargeShakes, kModeChargeShakes);
}

void PlusJakusho() {
  const int a = F.KoudouKun, b = F.AiteKun;
  if (F.Meirei[b] == kOrderStrengthenWing) {
    EnemyTaishouSays(kModeWingStrengthened, 0);
    return;
  }
  const int weakest = SlotGeneral(F.YowaIchi[b], b);
  if (weakest == 0 || F.ButaiJoutai[weakest] == kUnitConfused) return;
  const int aimed = SlotGeneral(F.NeraiIchi[a], b);
  if (Chance(TaishouShogunOf(a), 12 * ShogunOf(aimed))) {
    F.KoukaHyouji = 1;
    F.ButaiJoutai[weakest] = kUnitConfused;
    SJoutaiCheck(b);
    Show(kModeWeakestConfused, b, weakest, kModeWeakestConfused);
  } else {
    Show(kModeWeakestUnmoved, b, weakest, 0);
  }
}

// A wing without leader cannot hold: the strike always tells, unless the wing is strengthened.
void PlusMusho() {
  const int b = F.AiteKun;
  if (F.Meirei[b] == kOrderStrengthenWing) {
    EnemyTaishouSays(kModeWingStrengthened, 0);
    return;
  }
  if (F.Jin[b] == 0) return;
  const bool collapsed = FormationHit();
  EnemyTaishouSays(collapsed ? kModeFormationCollapsed : kModeWingShaken, kModeWingShaken);
}

void PlusKonran() {
  const int a = F.KoudouKun, b = F.AiteKun;
  if (F.Meirei[b] == kOrderStrengthenWing) {
    EnemyTaishouSays(kModeWingStrengthened, 0);
    return;
  }
  if (F.Jin[b] == 0) return;
  const int aimed = SlotGeneral(F.NeraiIchi[a], b);
  if (Chance(TaishouShogunOf(a), ShogunOf(aimed) + 4)) {
    if (FormationHit())
      EnemyTaishouSays(kModeFormationCollapsed, kModeConfusedStruck);
    else
      Show(kModeConfusedStruck, b, aimed, kModeConfusedStruck);
  } else {
    Show(kModeStrikeWithstood, b, aimed, 0);
  }
}

void PlusToppa() {
  const int a = F.KoudouKun, b = F.AiteKun;
  if (F.Jin[b] == 0) return;
  const std::int64_t own = std::int64_t(F.ShutsuHei[a]) * TaishouShogunOf(a);
  const std::int64_t enemy = std::int64_t(F.ShutsuHei[b]) * TaishouShogunOf(b);
  if (!Chance(int(std::min<std::int64_t>(own, INT32_MAX)),
              int(std::min<std::int64_t>(enemy, INT32_MAX))))
    return;
  F.KoukaHyouji = 1;
  F.ToppaFlg = 1;
  F.Jin[b] = 0;
  EnemyTaishouSays(kModeBrokenThrough, kModeBrokenThrough);
}

}  // namespace

void TsuikaCheck() {
  const int order = F.Meirei[F.KoudouKun];
  F.BubunCode = 0;
  if (order == kOrderCalm || order == kOrderHoldBack) {
    F.Kahi = 0;
    if (order == kOrderCalm) CalmNextUnit();
    else HoldBackNextUnit();
    return;
  }
  // One effect per order: the call after it was shown only clears the mark.
  if (F.Kahi == kFollowUpShown) {
    F.Kahi = 0;
    return;
  }
  F.Kahi = 0;
  switch (order) {
    case kOrderDrive: EnemyTaishouSays(kModeDrivenOff, kModeDrivenOff); break;
    case kOrderFireArrows: PlusHiya(); break;
    case kOrderCharge: PlusTotsugeki(); break;
    case kOrderStrikeWeakest: PlusJakusho(); break;
    case kOrderStrikeLeaderless: PlusMusho(); break;
    case kOrderStrikeConfused: PlusKonran(); break;
    case kOrderBreakThrough: PlusToppa(); break;
    default: break;
  }
}

void DeruCheck() {
  F.Kahi = 0;
  F.BubunCode = 0;
  const int a = F.KoudouKun;
  switch (F.Meirei[a]) {
    case kOrderAttack:
    case kOrderCharge:
    case kOrderAllOut:
    case kOrderStrikeWeakest:
    case kOrderStrikeLeaderless:
    case kOrderStrikeConfused:
    case kOrderEncircle:
    case kOrderBreakThrough:
      break;
    default:
      return;  // only an attack carries units away
  }
  for (int slot = F.SingenJun + 1; slot <= 3; ++slot) {
    F.SingenJun = i16(slot);
    const int bu = SlotGeneral(slot, a);
    if (bu == 0 || F.ButaiJoutai[bu] != kUnitNormal) continue;
    if (!Chance(F.BuSekkyoku[bu], 15)) continue;
    F.ButaiJoutai[bu] = kUnitOverAdvanced;
    SJoutaiCheck(a);
    Show(kModeUnitRushesAhead, a, bu, kModeUnitRushesAhead);
    return;
  }
}

}  // namespace velmora
