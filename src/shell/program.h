// The program's start and end, the processing timer and the mode machine.
#pragma once

#include <string>

namespace velmora {

// The start: sets up the buffers and a new game and requests the title. Fails, with a message
// naming the file, when the scenario cannot be read.
bool Form_Load(std::string& error);

void ShoriTimer_Timer();
void MidiTimer_Timer();
// The deferred mode change, by the request value left in GameMode.
void ShoriKaishi();
void RogoHyouji();

}  // namespace velmora
