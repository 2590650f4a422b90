// The strategist's battle plans: the general in army slot 4 picks a plan from his twenty plan
// slots, it is weighed against the field, proposed, adopted or rejected, prepared for some turns
// of his side, perhaps seen through by the other strategist, and carried out. A = the acting
// side (KoudouKun), B = the other (AiteKun).
#pragma once

namespace velmora {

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
