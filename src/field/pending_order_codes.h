// The order codes the step machine, the clock and the day commands name. The full table of
// orders comes with the orders themselves; these few stand in until then.
#pragma once

namespace velmora {

inline constexpr int kOrderNone = 0;
inline constexpr int kOrderAdvance = 21;  // 前進: close in
inline constexpr int kOrderAttack = 41;   // 通常攻撃
inline constexpr int kOrderPlan = 70;     // 軍師計略: the strategist's plan in preparation
// Not an order: the commander's answer that his army leaves the field.
inline constexpr int kOrderRetreat = 99;

}  // namespace velmora
