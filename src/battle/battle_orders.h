// The orders the battle's screen tells apart: the figures of the formation chart, its captions and
// the archers among the troop figures. They are named here for the screen until the orders'
// codes have a header of their own beside the rules.
#pragma once

namespace velmora::screen_orders {

enum : int {
  kNone = 0,
  kRaiseMorale = 1,     // 鼓舞
  kCalm = 2,            // 混乱回復
  kRepair = 3,          // 整陣
  kBackRepair = 4,      // 後陣直
  kBackShooting = 5,    // 後退弓
  kBack = 6,            // 後退
  kBackMove = 7,        // 後退移動
  kMove = 8,            // 移動
  kHoldBack = 9,        // 突出中止
  kRest = 10,           // 休息
  kNextRest = 11,       // 次回休憩
  kNextRepair = 12,     // 次回陣直
  kNextMove = 13,       // 次回移動
  kNextArrows = 14,     // 次回弓矢
  kPanic = 15,          // ＠＠混乱中＠＠
  kAdvance = 21,        // 前進
  kAdvanceAttack = 22,  // 前進攻撃
  kDrive = 23,          // 追い立て
  kArrows = 31,         // 弓
  kFireArrows = 32,     // 火矢
  kAttack = 41,         // 通常攻撃
  kCharge = 42,         // 突撃
  kAllOut = 43,         // 総攻撃
  kStrikeWeakest = 51,      // 弱将狙い
  kStrikeLeaderless = 52,   // 無将狙い
  kStrikeConfused = 53,     // 混乱狙い
  kEncircle = 54,           // 包囲
  kStrengthenWing = 55,     // 翼強化
  kBreakThrough = 56,       // 突破
  kParry = 57,              // 受け流し
  kDefend = 61,             // 防御
  kDefendCounter = 62,      // 防御反撃
  kPlan = 70,               // 軍師計略
};

}  // namespace velmora::screen_orders
