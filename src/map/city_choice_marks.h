// The cities a choice on the map may not take, crossed out on the map for the player to see.
#pragma once

namespace velmora {

// Marks the cities the choice of the window now open (WindowState) may not take, and crosses
// them out on the work buffer's map.
void SentakuFukaByouga();

}  // namespace velmora
