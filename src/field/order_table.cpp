// The fixed table of orders. The factor multiplies a field attack's damage in tenths (10 is
// x1.0); the fatigue is added to the army that carries the order out.
#include "field/order_table.h"

#include <string_view>

#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {
namespace {

struct OrderRow {
  int code;
  std::string_view name;
  int factor;
  int fatigue;
};

constexpr OrderRow kOrders[] = {
    {kOrderNone, "なし", 0, 0},
    {kOrderRally, "鼓舞", 10, 0},
    {kOrderCalm, "混乱回復", 10, 0},
    {kOrderReform, "整陣", 10, 3},
    {kOrderFallBackReform, "後陣直", 10, 5},
    {kOrderFallBackArrows, "後退弓", 30, 5},
    {kOrderFallBack, "後退", 10, 3},
    {kOrderFallBackMove, "後退移動", 10, 5},
    {kOrderMove, "移動", 10, 3},
    {kOrderHoldBack, "突出中止", 10, 0},
    {kOrderRest, "休息", 10, 0},
    {kOrderRestNext, "次回休憩", 10, 3},
    {kOrderReformNext, "次回陣直", 10, 3},
    {kOrderMoveNext, "次回移動", 10, 3},
    {kOrderArrowsNext, "次回弓矢", 10, 3},
    {kOrderPanic, "＠＠混乱中＠＠", 10, 3},
    {kOrderAdvance, "前進", 10, 3},
    {kOrderAdvanceAttack, "前進攻撃", 10, 3},
    {kOrderDrive, "追い立て", 10, 5},
    {kOrderArrows, "弓", 10, 3},
    {kOrderFireArrows, "火矢", 10, 3},
    {kOrderAttack, "通常攻撃", 10, 3},
    {kOrderCharge, "突撃", 15, 10},
    {kOrderAllOut, "総攻撃", 20, 20},
    {kOrderStrikeWeakest, "弱将狙い", 10, 10},
    {kOrderStrikeLeaderless, "無将狙い", 10, 10},
    {kOrderStrikeConfused, "混乱狙い", 10, 10},
    // Its factor stands in the table, but the attack takes the encirclement's from the troops.
    {kOrderEncircle, "包囲", 10, 3},
    {kOrderStrengthenWing, "翼強化", 10, 5},
    {kOrderBreakThrough, "突破", 15, 10},
    {kOrderParry, "受け流し", 10, 3},
    {kOrderDefend, "防御", 5, 3},
    {kOrderDefendCounter, "防御反撃", 8, 5},
    {kOrderPlan, "軍師計略", 0, 0},
};

// The factors are kept for the orders up to the plan only.
constexpr bool EveryCodeHasAFactorSlot() {
  for (const OrderRow& row : kOrders)
    if (row.code < 0 || row.code > kOrderPlan) return false;
  return true;
}
static_assert(EveryCodeHasAFactorSlot());

constexpr std::string_view kTerrainNames[] = {"", "野", "山", "川", "森", "燃"};

}  // namespace

void FillOrderTable() {
  F.MeireiName.fill({});
  F.MeireiKougeki.fill(0);
  F.MeireiHirou.fill(0);
  for (const OrderRow& row : kOrders) {
    F.MeireiName[row.code] = std::string(row.name);
    F.MeireiKougeki[row.code] = row.factor;
    F.MeireiHirou[row.code] = u8(row.fatigue);
  }
  for (int t = kTerrainNone; t <= kTerrainBurning; ++t)
    F.ChikeiName[t] = std::string(kTerrainNames[t]);
}

}  // namespace velmora
