/*
 * Measures and draws the map's small texts: MapTextWidth feeds the centring of HaloTextCentred and
 * the right-aligned layouts elsewhere on the map, HaloText rings a text with its halo before
 * drawing it, and the panel helpers write into the work buffer Display[1].
 */
#include "map/map_text.h"

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/text.h"
#include "state/form1.h"

namespace velmora {

int MapTextWidth(int Size, std::string_view Value, bool Bold) {
  plat::TextStyle style;
  style.points = Size;
  style.bold = Bold;
  // Without a font nothing is drawn; a full-width guess keeps the layout arithmetic sane.
  return M().text ? M().text->Width(Value, style) : plat::Utf16Length(Value) * Size * 4 / 3;
}

void HaloText(plat::Surface& Target, int X, int Y, int Size, plat::Pixel Colour, plat::Pixel Halo,
              std::string_view Value, bool Bold) {
  // The eight neighbours of (X, Y), centre skipped: each stroke gains a one-pixel ring, drawn
  // first so the text itself lies on top.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0) MojiByouga(Target, X + dx, Y + dy, Size, Bold, Halo, Value);
  MojiByouga(Target, X, Y, Size, Bold, Colour, Value);
}

void HaloTextCentred(plat::Surface& Target, int CX, int Y, int Size, plat::Pixel Colour,
                     plat::Pixel Halo, std::string_view Value, bool Bold) {
  // Half the measured width goes left of CX: a text 30 pixels wide centred at 100 starts at 85.
  HaloText(Target, CX - MapTextWidth(Size, Value, Bold) / 2, Y, Size, Colour, Halo, Value, Bold);
}

void PanelNumber(int X, int Y, std::int64_t Value) {
  SuujiMigiyose(U.Display[1], X, Y, 11, true, plat::Rgb(0, 0, 0), Value);
  SuujiMigiyose(U.Display[1], X + 1, Y + 1, 11, true, plat::Rgb(255, 255, 255), Value);
}

void PanelText(int X, int Y, std::string_view Value) {
  MojiByouga(U.Display[1], X, Y, 11, true, plat::Rgb(0, 0, 0), Value);
  MojiByouga(U.Display[1], X + 1, Y + 1, 11, true, plat::Rgb(255, 255, 255), Value);
}

}  // namespace velmora
