// The prisoners of a war the player fought: his notices of captured soldiers and generals, the
// audience of each prisoner, his decisions, and then the enemy's treatment of the prisoners it
// took, each announced.
#pragma once

namespace velmora {

// The step machine of the player's prisoners, entered with HoryoNo 1 and again after each of
// his decisions: the next window that waits for him, or, once all are dealt with, the enemy's
// decisions and the end of the aftermath.
void HoryoShoriChuu();
// The player's notice: Kind 0 his captured soldiers, 1 his captured generals.
void HoryoTsuchi(int Kind);
// The enemy side's whole treatment of its prisoners, Moji "hei" (soldiers) or "busho".
void EnemyHoryoShoguu(const char* Moji);
// The decision button of the open prisoners' window under the point: 26..28 over the soldiers,
// 23..25 in an audience (23 only while employment is offered), 0 for none.
int CheckSengoCom(int PX, int PY);

// The player's answers, by window (ClickWCom in modes 35, 36 and 37).
void AnswerCapturedSoldiers();
void AnswerCapturedGenerals();
void AnswerPrisoner();

}  // namespace velmora
