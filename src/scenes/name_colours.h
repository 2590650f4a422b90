// Names standing out in a window's text: a lord's in the lords' colour, a general's in the colour
// of his class, a city's in its own. A line is written in pieces, each in its colour, so the
// names are coloured where they stand whatever their length.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace velmora {

plat::Pixel LordColour();
plat::Pixel ClassColour(int bu);
plat::Pixel CityColour();
inline constexpr plat::Pixel kPlainText = plat::Rgb(255, 255, 255);

using TextPiece = std::pair<std::string, plat::Pixel>;
// The pieces as one shadowed line of size 11 in the work buffer, centred on column cx.
void ColouredLine(int cx, int y, const std::vector<TextPiece>& pieces);

}  // namespace velmora
