// Whether a side may keep its previous order for another slot: an order whose work is done, or
// that the situation no longer allows, must be replaced.
#include "field/army.h"
#include "field/order_codes.h"
#include "field/orders.h"
#include "state/form1.h"

namespace velmora {
namespace {

bool FavouriteGroundDone(int s) {
  const int favourite = F.BuHeishu[TaishouOf(s)];
  return F.Chikei[s] == favourite || !HasTileLeft(favourite);
}

// Strengthening the wing only answers an enemy that keeps striking at it.
bool WingNoLongerAimedAt() {
  const int k = F.KoudouKun, e = F.AiteKun;
  const int enemyOrder = F.Meirei[e];
  if (F.ZenMeirei[e] != enemyOrder) return true;
  switch (enemyOrder) {
    case kOrderStrikeWeakest:
      return UnitState(F.NeraiIchi[e], k) == kUnitConfused;
    case kOrderStrikeLeaderless:
    case kOrderStrikeConfused:
      return F.Jin[k] == 0;
    default:
      return true;
  }
}

// A break-through answers the other side's encirclement; in the field that side is the player's
// opponent for the player, and the player for the computer.
bool NotEncircled(int s) {
  const int other = s == F.MyKun ? F.TekiKun : F.MyKun;
  return F.Meirei[other] != kOrderEncircle;
}

}  // namespace

int SakusenFuka(int side) {
  const int s = side;
  const bool apart = !ArmiesEngaged();
  bool refused = false;
  switch (F.ZenMeirei[s]) {
    case kOrderRally: refused = F.Shiki[s] >= 100; break;
    case kOrderCalm: refused = F.KonranSuu[s] == 0; break;
    case kOrderReform: refused = F.Jin[s] >= F.JinMax[s]; break;
    case kOrderMove: refused = !apart || FavouriteGroundDone(s); break;
    case kOrderHoldBack: refused = F.TosshutsuSuu[s] == 0; break;
    case kOrderRest: refused = !apart || F.Hirou[s] == 0; break;
    case kOrderArrows:
    case kOrderFireArrows: refused = !apart || F.Yumiya[s] == 0; break;
    case kOrderAttack:
    case kOrderCharge:
    case kOrderAllOut:
    case kOrderStrikeWeakest:
    case kOrderStrikeLeaderless:
    case kOrderParry:
    case kOrderDefend:
    case kOrderDefendCounter: refused = apart; break;
    case kOrderStrikeConfused:
      refused = apart || UnitState(F.NeraiIchi[F.KoudouKun], F.AiteKun) != kUnitConfused;
      break;
    case kOrderEncircle: refused = apart || F.Jin[s] == 0; break;
    case kOrderStrengthenWing: refused = apart || WingNoLongerAimedAt(); break;
    case kOrderBreakThrough: refused = apart || NotEncircled(s); break;
    case kOrderNone:
    case kOrderFallBackReform:
    case kOrderFallBackArrows:
    case kOrderFallBack:
    case kOrderFallBackMove:
    case kOrderRestNext:
    case kOrderReformNext:
    case kOrderMoveNext:
    case kOrderArrowsNext:
    case kOrderPanic:
    case kOrderAdvance:
    case kOrderAdvanceAttack:
    case kOrderDrive:
      // Done once it is carried out: drawing back, closing in, a drive, a panic.
      refused = true;
      break;
    default:
      // The plan (its own check decides) and codes that are no order.
      break;
  }
  return refused ? 1 : 0;
}

}  // namespace velmora
