/*
 * Copies 16 x 16 tiles from sheet Chip 0 into the cell grid of a display buffer, and draws plain
 * rectangles.
 */
#include "draw/tiles.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {

// The sheet is 12 tiles wide: T 25 comes from column 1, row 2, which is pixel (16, 32).
void ChipByouga(int DNo, int CX, int CY, int T) {
  GazouTensou(U.Display[std::size_t(DNo)], 16 * CX, 16 * CY, 16, 16, U.Chip[0], 16 * (T % 12),
              16 * (T / 12));
}

void WakuNuri(int X1, int Y1, int X2, int Y2) {
  constexpr int kWindowBackground = 26;
  for (int y = Y1 + 1; y < Y2; ++y)
    for (int x = X1 + 1; x < X2; ++x) ChipByouga(1, x, y, kWindowBackground);
}

void Shikaku(plat::Surface& Target, int X1, int Y1, int X2, int Y2, plat::Pixel Color,
             std::string_view Style) {
  if (Style == "B") plat::DrawBox(Target, X1, Y1, X2, Y2, Color, 2);
  else if (Style == "BF") plat::FillBox(Target, X1, Y1, X2, Y2, Color);
}

}  // namespace velmora
