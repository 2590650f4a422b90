// Anti-aliased kanji lettering for buttons, the title and the seal, straight from FreeType:
// the game's own text routines draw crisp one-bit glyphs, which look too thin at these sizes.
#pragma once

#include <string>

#include "draw.h"

namespace assetgen {

enum class Brush { Mincho, Gothic };

struct Lettering {
  Brush face = Brush::Mincho;
  int pixels = 24;      // em size
  int weight = 1;       // extra strokes around each glyph: 0 for hairline, 2 for a heavy brush
  bool vertical = false;
  int spacing = 0;      // extra pixels between characters
  double slant = 0.0;   // horizontal shear, for a running hand
};

// Measures and draws UTF-8 text centred on (cx, cy), blending `colour` over what is there by
// the glyph coverage. Returns false when no font could be opened (the caller then leaves the
// button plain rather than failing the build).
bool DrawLettering(Surface& s, double cx, double cy, const std::string& utf8, const Lettering& style,
                   Pixel colour);

}  // namespace assetgen
