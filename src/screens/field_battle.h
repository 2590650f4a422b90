// The player's field battle: built on its screen, played by the battle clock one event a tick,
// stopped where the player decides, and handed over to the siege or the aftermath at the end.
#pragma once

namespace velmora {

// How the field battle ended (SenShuuryou), for its last click: an ordinary end, or a plan that
// won the war for the defender or for the attacker.
inline constexpr int kOrdinaryEnd = 1, kDefenderPlanWin = 2, kAttackerPlanWin = 3;

// The battle screen built and revealed with its music, and the clock started at the opening
// speeches. The battle variables are already set (ReWarHensuu).
void StartFieldBattle();
// The battle clock's tick.
void YasenTimer_Timer();
// What the tick shows after the step machine has stopped at a step.
void ShowStep();
// The acting side's order carried out, redrawn as it acts, and its loss applied.
void KougekiShori();
// The player's battle commands: day (201..203), night (204..206), the strategist's plan (219,
// 220) and the click that leaves the battle (226).
void ClickYasenCom();
// After the battle: a siege follows, or the prisoners and the aftermath.
void HaisenShori();

}  // namespace velmora
