// The title menu: the three save slots and the new-game line.
#pragma once

namespace velmora {

// Draws the menu into Display(1) over the title window kept in ChipT.
void TitleClickSaibyouga();

}  // namespace velmora
