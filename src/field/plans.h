// The strategist's battle plans: the general in army slot 4 picks a plan from his twenty plan
// slots, it is weighed against the field, proposed, adopted or rejected, prepared for some turns
// of his side, perhaps seen through by the other strategist, and carried out. A = the acting
// side (KoudouKun), B = the other (AiteKun).
#pragma once

namespace velmora {

// The plans by the codes the strategists' plan slots hold. 7 and 12 are plans of no effect.
enum PlanCode : int {
  kPlanStrikeAdvanced = 1,   // 突出叩き: strike the unit that ran out of line
  kPlanMoraleLow = 2,        // 士気減小
  kPlanAmbush = 3,           // 伏兵
  kPlanConfuseUnit = 4,      // 部隊混乱
  kPlanBreakFormation = 5,   // 陣壊
  kPlanMoraleHigh = 6,       // 士気減大
  kPlanNothing7 = 7,
  kPlanConfuseAll = 8,       // 全軍混乱
  kPlanTenSides = 9,         // 十面埋伏
  kPlanSeizeCity = 10,       // 城奪取: wins the war at once
  kPlanTakeArrows = 11,      // 矢奪取
  kPlanNothing12 = 12,       // パルテノン×
  kPlanCaptureLeader = 13,   // 将軍捕獲: a wing's leader
  kPlanCaptureGeneral = 14,  // 武将捕獲: an officer
  kPlanFire = 15,            // 火計: the enemy in a forest
  kPlanFlood = 16,           // 水計: by a river
  kPlanMountain = 17,        // 山計: in the mountains
  kPlanRocks = 18,           // 落石: on the plain below our mountain
  kPlanDesertion = 19,       // 離反
};

// 0 nothing to propose, 1 a plan is ready to propose, 2 the plan in preparation must be dropped.
int GunsiCheck();
// The plan A's strategist picks (0 none); sets KeiryakuJunbi(A) and SaiyouNerai.
int SelectKeiryaku();
// The strategist is able to carry the plan out.
bool KeiryakuSeihi();
// There is time to prepare the plan before nightfall.
bool NokoTurnCheck();
// 1 when the plan in preparation can no longer be carried out.
int KeiryakuFuka();
// The computer adopts its strategist's plan.
bool SaiyouAlgo();
// B's strategist sees through A's plan.
bool BougyoSeihi();
// The plan's effect on B; its damage is left in Higai(B).
void KeiryakuJikkou();
// YowaIchi of both sides: the leading slot of each taken as its weakest.
void SearchYowa();
// The plans' names and each general's terrain-plan flags, set when a war begins.
void SetKeiryakuTables();

}  // namespace velmora
