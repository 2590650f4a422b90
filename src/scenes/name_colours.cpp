/*
 * Chooses the colours that set names apart in window text, and writes a line of coloured pieces
 * centred on a column, each over a black shadow.
 */
#include "scenes/name_colours.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {

plat::Pixel LordColour() { return plat::Pixel(F.MibunColor[1]); }

plat::Pixel ClassColour(int bu) {
  if (bu < 1 || bu > kBushoLast) return kPlainText;
  const int s = F.BuMibun[std::size_t(bu)];
  // Only classes 1 to 6 have a colour; any other class falls back to plain text.
  return s >= 1 && s <= 6 ? plat::Pixel(F.MibunColor[std::size_t(s)]) : kPlainText;
}

plat::Pixel CityColour() { return plat::Rgb(248, 128, 144); }

void ColouredLine(int cx, int y, const std::vector<TextPiece>& pieces) {
  int width = 0;
  for (const TextPiece& p : pieces) width += MapTextWidth(11, p.first);
  int x = cx - width / 2;
  for (const TextPiece& p : pieces) {
    // The shadow goes one pixel up and left, drawn first so the coloured text covers it.
    MojiByouga(U.Display[1], x - 1, y - 1, 11, true, plat::Rgb(0, 0, 0), p.first);
    MojiByouga(U.Display[1], x, y, 11, true, p.second, p.first);
    x += MapTextWidth(11, p.first);
  }
}

}  // namespace velmora
