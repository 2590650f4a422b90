// One picture with every sheet and every face, to look the whole art over at a glance.
#pragma once

#include <map>
#include <string>

#include "platform/surface.h"

namespace assetgen {

// `pictures` by their path in the game folder ("pic/chip9.bmp", "pic/12.bmp", ...).
plat::Surface ContactSheet(const std::map<std::string, plat::Surface>& pictures);

// The same for the pictures already written into a game folder's pic/.
bool ContactSheetFromFolder(const std::string& gameDir, plat::Surface& out, std::string& error);

}  // namespace assetgen
