// The options window (two rows of message speeds, three save slots, save / load / close), the
// question before a save overwrites a slot, and the message of a save that cannot be read.
#pragma once

namespace velmora {

// Composes the window's picture in ChipT, resized to 416 x 272.
void MakeOptionWindow();
// Copies the picture to (72, 152) of the work buffer and marks the speeds, the chosen slot and
// what each slot holds.
void OptionSaibyouga();
// The words of the save's question, "ファイル３に上書きします" / "よろしいですか？", with the answers
// under buttons 17 and 18 where the question moved them.
void SaveQuestionText();
// The question window before a save: buttons 17 and 18 moved down into it.
void SaveQuestionWindow();
// Buttons 17 and 18 back to their row of the other questions.
void AnswerButtonsBack();
// "ファイルを読み込めません。" on the screen for two seconds, with sound effect 2.
void YomikomiError();

}  // namespace velmora
