// Carrying out the acting side's order. Damage is only stored in Higai of the side that will
// suffer it; the battle screen's KougekiShori applies it after the order's redraw.
#include "field/orders.h"

#include <algorithm>

#include "field/army.h"
#include "field/combat.h"
#include "field/order_codes.h"
#include "field/terrain.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"

namespace velmora {
namespace {

// Drawing back ends every rush ahead: over-advanced leading units of both sides fall in again.
void ResetOverAdvance(int a, int b) {
  for (int lord : {a, b}) {
    for (int slot = 1; slot <= 3; ++slot) {
      const int bu = SlotGeneral(slot, lord);
      if (bu != 0 && F.ButaiJoutai[bu] == kUnitOverAdvanced) F.ButaiJoutai[bu] = kUnitNormal;
    }
  }
  SJoutaiCheck(a);
  SJoutaiCheck(b);
}

// One arrow per 1000-troop block goes with each volley.
void Volley(int a, int b) {
  F.Higai[b] = YumiAttack();
  F.Yumiya[a] = std::max(F.Yumiya[a] - F.HeiTaiSuu[a], 0);
}

// The enemy is driven onto the ground the driving side chose for it, when a tile of it is left.
void Drive(int b) {
  const int to = F.IdouSaki[b];
  if (to >= kTerrainPlain && to <= kTerrainForest) ChikeiIdou(b, to);
  F.IdouSaki[b] = kMoveToFavourite;
}

void Move(int a, int b) {
  IdouShori(a);
  F.IdouSaki[a] = kMoveToFavourite;
  F.OidashiFlg[b] = 0;
}

}  // namespace

void MeireiJikkou() {
  const int a = F.KoudouKun, b = F.AiteKun;
  switch (F.Meirei[a]) {
    case kOrderRally:
      F.Shiki[a] = i16(std::min(F.Shiki[a] + ShogunOf(TaishouOf(a)) + 5, 100));
      HensuuHosei("shiki");
      break;
    case kOrderReform:
      // Apart, the whole formation is set right; engaged, one step of it.
      F.Jin[a] = ArmiesEngaged() ? i16(std::min(F.Jin[a] + 1, int(F.JinMax[a]))) : F.JinMax[a];
      break;
    case kOrderFallBackReform:
      F.Hanare = kArmiesApart;
      F.Jin[a] = F.JinMax[a];
      ResetOverAdvance(a, b);
      break;
    case kOrderFallBackArrows:
      F.Hanare = kArmiesApart;
      Volley(a, b);
      ResetOverAdvance(a, b);
      break;
    case kOrderFallBack:
    case kOrderRestNext:
    case kOrderReformNext:
    case kOrderMoveNext:
    case kOrderArrowsNext:
      F.Hanare = kArmiesApart;
      ResetOverAdvance(a, b);
      break;
    case kOrderFallBackMove:
      F.Hanare = kArmiesApart;
      Move(a, b);
      ResetOverAdvance(a, b);
      break;
    case kOrderMove:
      Move(a, b);
      break;
    case kOrderRest:
      F.Hirou[a] = i16(std::max(F.Hirou[a] - 20, 0));
      HensuuHosei("hirou");
      break;
    case kOrderPanic:
      F.Higai[a] = i32(Floor(double(F.ShutsuHei[a]) / 10));
      break;
    case kOrderAdvance:
      F.Hanare = kArmiesEngaged;
      break;
    case kOrderAdvanceAttack:
      F.Hanare = kArmiesEngaged;
      F.Higai[b] = YasenAttack();
      break;
    case kOrderDrive:
      Drive(b);
      break;
    case kOrderArrows:
    case kOrderFireArrows:
      Volley(a, b);
      break;
    case kOrderAttack:
    case kOrderCharge:
    case kOrderAllOut:
    case kOrderStrikeWeakest:
    case kOrderStrikeLeaderless:
    case kOrderStrikeConfused:
    case kOrderEncircle:
    case kOrderStrengthenWing:
    case kOrderBreakThrough:
    case kOrderParry:
    case kOrderDefend:
    case kOrderDefendCounter:
      // Their special effects follow in the follow-up check.
      F.Higai[b] = YasenAttack();
      break;
    default:
      // None, the plan, and the orders whose work is done by the follow-up check (calm, hold
      // back).
      break;
  }
}

}  // namespace velmora
