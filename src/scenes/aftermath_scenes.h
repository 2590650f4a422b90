// What the player sees after a war he fought: the map with the war's outcome, his captured
// soldiers and generals, each prisoner's audience and answer, the enemy's decisions on the
// prisoners it took, and the fame lost for ignoring a call to arms.
#pragma once

namespace velmora {

void WarMapScene();            // 496: the map rebuilt as the war left it
// 499: the screen revealed, side panels first: the map after a war, or a battle's screen.
void WarMapRevealScene();
void CapturedSoldiersScene();  // 35: "…部隊の捕虜がいます" with 編入, 解放, 帰郷
void CapturedGeneralsScene();  // 36: "…人の敵将を捕らえました" with 引見, 解放
void PrisonerAudienceScene();  // 37: the prisoner at HoryoNo speaks; 登用 while it is offered
// 31, 33, 38..40: what became of the captured soldiers, or of all the generals released at once.
void PrisonerNewsScene();
void PrisonerAnswerScene();    // 41..43, 49: the prisoner SelBu answers the player's decision
// 57 when the prisoner the enemy held returns to the player: "…を" "救出しました".
void RescuedToPlayerScene(int general);
void CallToArmsIgnoredScene();  // 76: "檄文に応じなかったため" "名声が下がりました"

// The words of the aftermath's windows, by GameMode (the window text routine's part).
void AftermathWindowText();

}  // namespace velmora
