// Chip6, the calligraphic title (ink on parchment), and zel.bmp, the maker's seal.
#include <cmath>
#include <numbers>

#include "assets.h"
#include "brush_text.h"
#include "palette.h"
#include "rng.h"

namespace assetgen {
namespace {

Pixel Paper(int x, int y, unsigned seed) {
  const double n = PeriodicNoise(x / 6.0, y / 6.0, 64, seed), fibre = PeriodicNoise(x / 1.2, y / 9.0, 256, seed + 1);
  return Shade(kParchment, 0.94 + 0.06 * n + 0.03 * fibre);
}

void Seal(Surface& s, double cx, double cy, double half, const char* glyph, int pixels) {
  Rng rng(0x5EA1);
  for (int y = int(cy - half); y < int(cy + half); ++y)
    for (int x = int(cx - half); x < int(cx + half); ++x) {
      // Worn edges and uneven ink, as a stone seal prints.
      const double edge = std::max(std::abs(x + 0.5 - cx), std::abs(y + 0.5 - cy));
      const double wear = PeriodicNoise(x / 2.5, y / 2.5, 256, 77);
      if (edge > half - 1.5 * wear) continue;
      s.Set(x, y, Mix(plat::Rgb(178, 36, 28), plat::Rgb(150, 28, 22), wear));
    }
  const double inner = half * 0.82;
  plat::DrawBox(s, int(cx - inner), int(cy - inner), int(cx + inner), int(cy + inner), Mix(kParchment, plat::Rgb(178, 36, 28), 0.2),
                std::max(1, int(half / 14)));
  DrawLettering(s, cx, cy, glyph, {Brush::Mincho, pixels, std::max(0, pixels / 40), false, 0},
                Mix(kParchment, plat::Rgb(178, 36, 28), 0.15));
}

// The title is pasted at (53, 8) of the white title window and runs 3 columns over its bevelled
// edge, so it is drawn on white, centred on the window (x 99 of the picture), and its last three
// columns carry the bevel's colours.
Surface Title() {
  Surface s(248, 87);
  s.Fill(plat::Rgb(255, 255, 255));
  // A wash of pale ink behind the letters, like a brush loaded and dragged once.
  for (int y = 16; y < 72; ++y)
    for (int x = 0; x < 200; ++x) {
      const double fade = std::sin((y - 16) / 56.0 * std::numbers::pi) * std::min(1.0, x / 40.0) *
                          std::min(1.0, (200 - x) / 60.0);
      const double streak = PeriodicNoise(x / 30.0, y / 1.5, 256, 602);
      s.Set(x, y, Mix(s.at(x, y), plat::Rgb(214, 200, 176), 0.55 * fade * (0.6 + 0.4 * streak)));
    }
  DrawLettering(s, 99, 38, "Velmora", {Brush::Mincho, 50, 1, false, 0, 0.12}, kInk);
  DrawLettering(s, 99, 74, "群 雄 割 拠", {Brush::Mincho, 13, 0, false, 0}, kLacquerRed);
  Seal(s, 224, 64, 13, "覇", 19);
  for (int k = 4; k <= 6; ++k)
    for (int y = 0; y < 87; ++y) s.Set(251 - k, y, plat::Rgb(42 * k, 32 * k, 26 * k));
  return s;
}

Surface Logo() {
  Surface s(130, 130);
  for (int y = 0; y < 130; ++y)
    for (int x = 0; x < 130; ++x) s.Set(x, y, Paper(x, y, 701));
  Seal(s, 65, 65, 54, "鳳", 78);
  return s;
}

}  // namespace

void AddTitleAndLogo(AssetSet& out) {
  out.pictures["pic/chip6.bmp"] = Title();
  out.pictures["pic/zel.bmp"] = Logo();
}

}  // namespace assetgen
