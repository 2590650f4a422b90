// The title menu: the three save slots and the new-game line.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The name of the lord saved in slot s, empty for an empty slot.
std::string SlotLordName(int s);
// The characters of a name, as the slot lines place it by them.
int NameCharacters(std::string_view text);

// Draws the menu into Display(1) over the title window kept in ChipT.
void TitleClickSaibyouga();

}  // namespace velmora
