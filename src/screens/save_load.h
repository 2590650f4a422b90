// Saving and loading through the options window and the title: the player's side of the save
// files (state/save_file.h), with their sounds, messages and curtains.
#pragma once

namespace velmora {

// SaveData (the save): slot SaveSlot written, sound effect 1; or 2 when the file could not be
// written, the old one then kept whole.
void SaveData();
// The load of SaveSlot (BushoDataYomikomi, GoukeichiCheck, LoadAfter): the read error when the
// file or its scenario's general data cannot be read, sound effect 2 when the file is damaged
// (the game then goes on unchanged), otherwise the loaded game on the map. `fromTitle` changes
// the music to the campaign's.
void LoadFromSlot(bool fromTitle);
// Everything the map needs rebuilt after a load, and the curtains that show the loaded game.
void LoadAfter();

// The options window: opened from the date box (route 1100), its clicks, the save's question and
// its answers and cancel.
void OpenOptionWindow();
void ClickOptionWindow();
void CloseOptionWindow();  // its close button, and the right button
void AnswerSaveQuestion();
void CancelSaveQuestion();

}  // namespace velmora
