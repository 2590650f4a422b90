// What the battle's events show on their steps: each shows its speeches and carries its effect
// out as the step is shown, damage and redraws included.
#pragma once

namespace velmora {

// The plans carried out: the strategist's and the victim's words (51, 52), the capture (61..65)
// and the desertion (66..69).
void ShowPlanStep();
// A special skill (101) and its victim's answer (102).
void ShowSkillStep();
// An officer's solo attack (111).
void ShowSoloStep();
// A relief force arrives, attacks, withdraws (121..129).
void ShowReliefStep();
// A duel's speeches and its rounds (151..170).
void ShowDuelStep();
// The night's steps, after each call of NextYoruYS.
void ShowNightStep();

// The effects carried out with their speeches: the plan, the skill, the solo attack and the
// relief force's attack, each applying its damage and redrawing both fields.
void GunsiShori();
void TokugiShori();
void OmakeShori();
void EngunKougekiShori();

}  // namespace velmora
