// Where a war begins: the player's own attack (SentouShoriME), a computer lord's attack on the
// player (SentouShoriEM), or on another computer lord (SentouShoriEE). KouKun, ShuKun, TekiKun
// and SelTo name the sides and the city. The windows in which the player names his army and his
// city lord answer here too.
#pragma once

namespace velmora {

void SentouShoriME();
// Runs the phases of the war on the player from SentouJun on; it stops for the city lord and
// the question of a sortie, and their answers resume it.
void SentouShoriEM();
void SentouShoriEE();

// The sortie window opened for the player's side, with the commander's slot chosen.
void OpenSortieWindow();
// The sortie window's buttons (出陣, 中止, the candidates, troops, arrows and slots).
void ClickShutsujin();
// The right button in the sortie window: the attacker's and the defender's.
void CancelSortie();
void CancelDefenderSortie();
// The city-lord window's buttons, and its right button.
void ClickJoushu();
void CancelCityLord();
// "援軍を派遣しますか？" answered.
void AnswerRelief();

}  // namespace velmora
