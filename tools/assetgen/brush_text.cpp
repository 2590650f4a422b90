/*
 * Turns UTF-8 text into lettering on a Surface. Decode splits the string into code points. Fonts
 * opens one FreeType face per brush on first use, and SharedFonts keeps it for the whole process.
 * DrawLettering lays the glyphs out, stamps each glyph's coverage into a Coverage buffer thickened
 * by a disc, then blends that buffer onto the surface with an optional shear. Every call shares
 * the one Fonts object, so a face's pixel size is whatever the latest DrawLettering set.
 */
#include "brush_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {
namespace {

// Tried in order; the first file FreeType can open becomes the face for that brush.
const char* const kMinchoPaths[] = {"/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
                                    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
                                    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf"};
const char* const kGothicPaths[] = {"/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                                    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"};

// The lead byte gives the count of continuation bytes and its own payload bits; each continuation
// adds six bits. For example C3 A9 gives extra 1 and c = 0x03, then (0x03 << 6) | 0x29 = 0xE9. A
// sequence cut short by the end of the string keeps only the bits it read.
std::vector<char32_t> Decode(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra && i + std::size_t(k) < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
    out.push_back(c);
    i += std::size_t(extra) + 1;
  }
  return out;
}

class Fonts {
 public:
  Fonts() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~Fonts() {
    if (mincho_) FT_Done_Face(mincho_);
    if (gothic_) FT_Done_Face(gothic_);
    if (library_) FT_Done_FreeType(library_);
  }
  // The reference lets a face found here be stored in the member, so later calls reuse it. When no
  // path opens, null is returned and the next call tries again.
  FT_Face Get(Brush b) {
    FT_Face& face = b == Brush::Mincho ? mincho_ : gothic_;
    if (!face && library_) {
      for (const char* path : (b == Brush::Mincho ? kMinchoPaths : kGothicPaths))
        if (FT_New_Face(library_, path, 0, &face) == 0) break;
    }
    return face;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face mincho_ = nullptr;
  FT_Face gothic_ = nullptr;
};

// Function-local static: built on first use and closed at program exit, shared by every
// DrawLettering call.
Fonts& SharedFonts() {
  static Fonts fonts;
  return fonts;
}

// w by h coverage bytes, row-major; at() does no bounds check, so callers test x and y first.
struct Coverage {
  int w = 0, h = 0;
  std::vector<std::uint8_t> a;
  std::uint8_t& at(int x, int y) { return a[std::size_t(y * w + x)]; }
};

}  // namespace

bool DrawLettering(Surface& s, double cx, double cy, const std::string& utf8, const Lettering& style,
                   Pixel colour) {
  FT_Face face = SharedFonts().Get(style.face);
  if (!face) return false;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.pixels));
  const std::vector<char32_t> text = Decode(utf8);
  const int em = style.pixels;
  // Margin so strokes thickened by up to `weight` pixels stay inside the buffer.
  const int pad = style.weight + 2;
  const int n = int(text.size());
  // Each character advances by its own width (kanji by a full em, Latin letters by less).
  std::vector<int> offsets(std::size_t(n) + 1, 0);
  for (int i = 0; i < n; ++i) {
    int advance = em;
    // Vertical text steps a full em per character. FreeType advances are 26.6 fixed point, hence
    // the shift by 6.
    if (!style.vertical && FT_Load_Char(face, text[std::size_t(i)], FT_LOAD_DEFAULT) == 0)
      advance = int(face->glyph->advance.x >> 6);
    // Spacing only goes between characters, not after the last: advances 14 and 15 with spacing 2
    // give offsets 0, 16, 31.
    offsets[std::size_t(i) + 1] = offsets[std::size_t(i)] + advance + (i + 1 < n ? style.spacing : 0);
  }
  Coverage cov;
  cov.w = (style.vertical ? em : offsets.back()) + 2 * pad;
  cov.h = (style.vertical ? offsets.back() : em) + 2 * pad;
  cov.a.assign(std::size_t(cov.w * cov.h), 0);
  const int ascender = int(face->size->metrics.ascender >> 6);
  const int descender = int(-face->size->metrics.descender >> 6);
  // Places the baseline so that ascender plus descender sits centred in the em: em 24, ascender 21
  // and descender 5 give (24 - 26) / 2 + 21 = 20.
  const int baselineOffset = (em - (ascender + descender)) / 2 + ascender;
  for (int i = 0; i < n; ++i) {
    // Characters the face cannot load are skipped, leaving their cell empty.
    if (FT_Load_Char(face, text[std::size_t(i)], FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = face->glyph;
    const int cellX = pad + (style.vertical ? (em - int(g->advance.x >> 6)) / 2 : offsets[std::size_t(i)]);
    const int cellY = pad + (style.vertical ? offsets[std::size_t(i)] : 0);
    const int ox = cellX + g->bitmap_left;
    const int oy = cellY + baselineOffset - g->bitmap_top;
    for (unsigned row = 0; row < g->bitmap.rows; ++row) {
      for (unsigned col = 0; col < g->bitmap.width; ++col) {
        const std::uint8_t v = g->bitmap.buffer[row * unsigned(g->bitmap.pitch) + col];
        // A brush stroke is the glyph stamped in a small disc around each pixel.
        for (int dy = -style.weight; dy <= style.weight; ++dy) {
          for (int dx = -style.weight; dx <= style.weight; ++dx) {
            // The r² + r/2 bound rounds the disc. Weight 1 gives a plus of five pixels; weight 2
            // admits (1, 2) but not (2, 2). Taking the max keeps overlapping stamps from adding
            // up.
            if (dx * dx + dy * dy > style.weight * style.weight + style.weight / 2) continue;
            const int x = ox + int(col) + dx, y = oy + int(row) + dy;
            if (x >= 0 && y >= 0 && x < cov.w && y < cov.h) cov.at(x, y) = std::max(cov.at(x, y), v);
          }
        }
      }
    }
  }
  // Centres the coverage box on (cx, cy).
  const int left = int(std::lround(cx - cov.w / 2.0)), top = int(std::lround(cy - cov.h / 2.0));
  for (int y = 0; y < cov.h; ++y) {
    for (int x = 0; x < cov.w; ++x) {
      const int v = cov.at(x, y);
      // Shears about the middle row: for a positive slant, rows above it move right and rows below
      // it move left.
      const int px = left + x + int(std::lround((cov.h / 2.0 - y) * style.slant)), py = top + y;
      if (v == 0 || px < 0 || py < 0 || px >= s.width() || py >= s.height()) continue;
      // Blends by coverage, so 255 is full colour and faint edges keep most of the old pixel;
      // pixels off the surface are dropped.
      s.Set(px, py, Mix(s.at(px, py), colour, v / 255.0));
    }
  }
  return true;
}

}  // namespace assetgen
