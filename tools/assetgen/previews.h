// Mock-ups for the contact sheet, composed the way the game composes its screens: windows from
// the frame tiles, and the map with every city marker and flag drawn through its mask.
#pragma once

#include <map>
#include <string>

#include "platform/surface.h"

namespace assetgen {

// Empty pictures when the sheets they need are missing.
plat::Surface FramePreview(const std::map<std::string, plat::Surface>& pictures);
plat::Surface MapPreview(const std::map<std::string, plat::Surface>& pictures);

}  // namespace assetgen
