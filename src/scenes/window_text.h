// The texts of the game's windows, by the screen now running.
#pragma once

namespace velmora {

// Writes the text of the window of GameMode into the work buffer.
void WString();

}  // namespace velmora
