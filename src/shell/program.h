// The program's start and end, the processing timer and the mode machine.
#pragma once

#include <string>

namespace velmora {

// The start: sets up the buffers and a new game and requests the title. Fails, with a message
// naming the file, when the scenario cannot be read.
bool Form_Load(std::string& error);
// The end: stops the effect and closes the music.
void Form_Unload();
// Ends the program after the running handler, as the game's own end does.
void EndProgram();

void ShoriTimer_Timer();
void MidiTimer_Timer();
// The deferred mode change, by the request value left in GameMode.
void ShoriKaishi();
void RogoHyouji();

}  // namespace velmora
