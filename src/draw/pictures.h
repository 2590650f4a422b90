// Loading the pictures of the game's folder.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace velmora {

// Loads a picture of the game's folder into `into`. A missing or damaged picture leaves an empty
// (black) picture of the size the game expects, when it knows one, so every copy still works, and
// is named on the standard error once per file.
bool LoadPicture(std::string_view relative, plat::Surface& into, int width = 0, int height = 0);

// The built-in sheets: the tiles, the command buttons, the map, the sprites, the title.
void LoadSheets();

}  // namespace velmora
