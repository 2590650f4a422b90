// The codes the field battle's state holds: the orders an army can be given, the ground it
// stands on, where its next move goes, and the state of a leading unit. The screen, the step
// machine, the decisions and the rules all read the same fields, so they share these names.
#pragma once

namespace velmora {

// ---- Orders (Meirei, ZenMeirei); codes not listed are no order ----
inline constexpr int kOrderNone = 0;              // なし
inline constexpr int kOrderRally = 1;             // 鼓舞: morale up
inline constexpr int kOrderCalm = 2;              // 混乱回復: calm confused units
inline constexpr int kOrderReform = 3;            // 整陣: repair the formation
inline constexpr int kOrderFallBackReform = 4;    // 後陣直: draw back and repair it
inline constexpr int kOrderFallBackArrows = 5;    // 後退弓: draw back shooting
inline constexpr int kOrderFallBack = 6;          // 後退: draw back
inline constexpr int kOrderFallBackMove = 7;      // 後退移動: draw back onto other ground
inline constexpr int kOrderMove = 8;              // 移動: move onto other ground
inline constexpr int kOrderHoldBack = 9;          // 突出中止: hold back over-advanced units
inline constexpr int kOrderRest = 10;             // 休息: rest
inline constexpr int kOrderRestNext = 11;         // 次回休憩: draw back, to rest next time
inline constexpr int kOrderReformNext = 12;       // 次回陣直: draw back, to reform next time
inline constexpr int kOrderMoveNext = 13;         // 次回移動: draw back, to move next time
inline constexpr int kOrderArrowsNext = 14;       // 次回弓矢: draw back, to shoot next time
inline constexpr int kOrderPanic = 15;            // ＠＠混乱中＠＠: the army harms itself
inline constexpr int kOrderAdvance = 21;          // 前進: close in
inline constexpr int kOrderAdvanceAttack = 22;    // 前進攻撃: close in and attack
inline constexpr int kOrderDrive = 23;            // 追い立て: drive the enemy onto other ground
inline constexpr int kOrderArrows = 31;           // 弓: a volley of arrows
inline constexpr int kOrderFireArrows = 32;       // 火矢: a volley of fire arrows
inline constexpr int kOrderAttack = 41;           // 通常攻撃
inline constexpr int kOrderCharge = 42;           // 突撃
inline constexpr int kOrderAllOut = 43;           // 総攻撃
inline constexpr int kOrderStrikeWeakest = 51;    // 弱将狙い: at the weakest leader
inline constexpr int kOrderStrikeLeaderless = 52; // 無将狙い: at a wing without leader
inline constexpr int kOrderStrikeConfused = 53;   // 混乱狙い: at a confused unit
inline constexpr int kOrderEncircle = 54;         // 包囲
inline constexpr int kOrderStrengthenWing = 55;   // 翼強化: shield the wing the enemy aims at
inline constexpr int kOrderBreakThrough = 56;     // 突破: break out of an encirclement
inline constexpr int kOrderParry = 57;            // 受け流し
inline constexpr int kOrderDefend = 61;           // 防御
inline constexpr int kOrderDefendCounter = 62;    // 防御反撃
inline constexpr int kOrderPlan = 70;             // 軍師計略: the strategist's plan
// The orders 11..14 draw the army back now and are carried out on its next turn.
inline constexpr bool IsNextTimeOrder(int order) {
  return order >= kOrderRestNext && order <= kOrderArrowsNext;
}
// Not an order: the commander's choice to leave the field.
inline constexpr int kOrderRetreat = 99;

// The highest code of the order table (its names and fatigue run this far, its factors to
// kOrderPlan).
inline constexpr int kOrderTableLast = 120;

// ---- The player's answer when the battle last waited for him (KoujouCom) ----
inline constexpr int kAnswerNone = 0;
inline constexpr int kAnswerRetreat = 1;       // 退却, by day
inline constexpr int kAnswerContinue = 2;      // 続行: keep the course
inline constexpr int kAnswerNewTactic = 3;     // 作戦: the commander chooses anew
inline constexpr int kAnswerNightRetreat = 4;  // 退却, at night
inline constexpr int kAnswerNightPlan = 5;     // 作戦, at night
inline constexpr int kAnswerPlanAdopted = 11;  // the strategist's plan adopted
inline constexpr int kAnswerPlanRejected = 12; // or rejected
// The mark of a day command the player may not give now (YComFlg(c, 1)).
inline constexpr int kCommandUnavailable = 12;

// ---- Terrain (Chikei, the first index of ChikeiSuu) ----
inline constexpr int kTerrainNone = 0;      // no tile drawn
inline constexpr int kTerrainPlain = 1;     // 野
inline constexpr int kTerrainMountain = 2;  // 山
inline constexpr int kTerrainRiver = 3;     // 川
inline constexpr int kTerrainForest = 4;    // 森
inline constexpr int kTerrainBurning = 5;   // 燃: a forest on fire

// ---- Where the next move goes (IdouSaki); 1..4 name a terrain ----
inline constexpr int kMoveToFavourite = 0;  // the commander's favourite ground, BuHeishu
inline constexpr int kMoveToAnyOther = 10;  // any terrain but the present one

// ---- A leading unit's state (ButaiJoutai) ----
inline constexpr int kUnitNormal = 1;
inline constexpr int kUnitConfused = 2;      // 混乱
inline constexpr int kUnitOverAdvanced = 3;  // 突出

// The armies' distance (Hanare).
inline constexpr int kArmiesApart = 10;
inline constexpr int kArmiesEngaged = 0;

}  // namespace velmora
