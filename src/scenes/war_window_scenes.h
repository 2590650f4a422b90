// The windows of a war's start as the player names his army: the sortie window (the candidates,
// the troops and arrows, the slot buttons), the choice of the city lord, and the two windows
// over the map that lead to them.
#pragma once

namespace velmora {

// The whole sortie window of JunbiKun, drawn into the work buffer; its caller fills the living
// parts (the sortie window's own redraw) and shows it.
void ShutsujinWindow();
// The five candidate rows from ListTop on, with the page arrows when the list runs on.
void HyoujiGBusho();
// The digits of the troops and arrows the army takes.
void HeiAndYumiya();
// Slot button ComFlg0 (68..75) as a framed plate.
void PutWWCom(int ComFlg0);

// The city-lord window: its frame, headers and buttons, then its list and choice.
void JoushuBase();
void JoushuDisplay();

void CityLordPromptScene();  // "城主を選択して下さい"
void ReliefQuestionScene();  // "援軍を派遣しますか？"
// The texts of those two windows, for the window text of the mode now running.
void WarStartWindowText();

}  // namespace velmora
