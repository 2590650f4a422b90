// The words of the player's main commands: the prompts in the command message box, their
// questions and the messages that close them.
#pragma once

namespace velmora {

// Writes the text of the command window of GameMode into the work buffer.
void CommandWindowText();

}  // namespace velmora
