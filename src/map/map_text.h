// Small text helpers of the map and its panel: a haloed label, a centred label, a panel figure.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace velmora {

// Width in pixels of a text at a size, bold.
int MapTextWidth(int Size, std::string_view Value, bool Bold = true);
// The text in Colour over a one-pixel halo in Halo, so it reads on any ground.
void HaloText(plat::Surface& Target, int X, int Y, int Size, plat::Pixel Colour, plat::Pixel Halo,
              std::string_view Value, bool Bold = true);
// The same, centred on CX.
void HaloTextCentred(plat::Surface& Target, int CX, int Y, int Size, plat::Pixel Colour,
                     plat::Pixel Halo, std::string_view Value, bool Bold = true);
// A figure of the side panel: right aligned at X, black, then white one pixel lower right.
void PanelNumber(int X, int Y, std::int64_t Value);
// A text of the side panel in the same look.
void PanelText(int X, int Y, std::string_view Value);

}  // namespace velmora
