// Tiles of the 16-pixel cell grid and plain rectangles.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace velmora {

// Tile T of the tile sheet Chip(0) to cell (CX, CY) of Display(DNo).
void ChipByouga(int DNo, int CX, int CY, int T);
// Fills the cells strictly inside (X1, Y1)..(X2, Y2) of Display(1) with the window background.
void WakuNuri(int X1, int Y1, int X2, int Y2);
// A rectangle with a pen 2 pixels wide: Style "B" outlined, "BF" filled, anything else nothing.
void Shikaku(plat::Surface& Target, int X1, int Y1, int X2, int Y2, plat::Pixel Color,
             std::string_view Style);

}  // namespace velmora
