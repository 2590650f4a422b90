#include "platform/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/utf8.h"

namespace plat {

namespace {

constexpr int kFaceCount = 2;
constexpr std::array<const char*, kFaceCount> kFileNames = {"ipagp.ttf", "ipamp.ttf"};
constexpr std::array<const char*, kFaceCount> kFaceNames = {"IPA P Gothic", "IPA P Mincho"};
// Where Debian has put the IPA fonts over the years; the current packages come first.
constexpr std::array<std::array<const char*, 3>, kFaceCount> kSystemDirs = {{
    {"/usr/share/fonts/opentype/ipafont-gothic", "/usr/share/fonts/truetype/ipafont-gothic",
     "/usr/share/fonts/truetype/ipafont"},
    {"/usr/share/fonts/opentype/ipafont-mincho", "/usr/share/fonts/truetype/ipafont-mincho",
     "/usr/share/fonts/truetype/ipafont"},
}};

// The game's sizes are points on a 96 dpi screen. Beyond a few hundred pixels a size can only
// be a mistake, and the cap keeps the glyph cache key narrow.
constexpr int kMaxEm = 1024;

int EmPixels(int points) {
  const long em = std::lround(points * 4.0 / 3.0);
  return int(std::clamp(em, 1L, long(kMaxEm)));
}

int FaceIndex(FontFace face) { return face == FontFace::Mincho ? 1 : 0; }

// A rendered glyph: one bit a pixel, rows packed most significant bit first.
struct Glyph {
  int left = 0;  // from the pen to the first column
  int top = 0;   // from the baseline up to the first row
  int width = 0;
  int rows = 0;
  int pitch = 0;  // bytes a row
  int advance = 0;
  std::vector<std::uint8_t> bits;

  bool Ink(int column, int row) const {
    return (bits[std::size_t(row) * std::size_t(pitch) + std::size_t(column >> 3)] &
            (0x80u >> (column & 7))) != 0;
  }
};

struct LineMetrics {
  int ascent = 0;
  int descent = 0;
};

std::uint64_t GlyphKey(int face, int em, bool bold, char32_t code) {
  return (std::uint64_t(face) << 33) | (std::uint64_t(bold) << 32) |
         (std::uint64_t(em) << 21) | std::uint64_t(code & 0x1FFFFF);
}

Glyph CopyBitmap(const FT_Bitmap& bitmap) {
  Glyph g;
  g.width = int(bitmap.width);
  g.rows = int(bitmap.rows);
  g.pitch = (g.width + 7) / 8;
  g.bits.assign(std::size_t(g.pitch) * std::size_t(g.rows), 0);
  for (int r = 0; r < g.rows; ++r) {
    const unsigned char* in = bitmap.buffer + std::ptrdiff_t(r) * bitmap.pitch;
    for (int c = 0; c < g.width; ++c) {
      // A font carrying grey bitmaps would still come out one-bit, split at half coverage.
      const bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (in[c >> 3] & (0x80u >> (c & 7)))
                                                               : in[c] >= 128;
      if (ink) {
        g.bits[std::size_t(r) * std::size_t(g.pitch) + std::size_t(c >> 3)] |=
            std::uint8_t(0x80u >> (c & 7));
      }
    }
  }
  return g;
}

// The font has no bold face. The old system's bitmap-style bold struck each glyph twice, at the
// pen and one pixel to the right, and moved the pen one pixel further. Smearing the bitmap once
// here gives exactly the pixels of the double strike, and the cache keeps it ready.
Glyph Embolden(const Glyph& regular) {
  Glyph g;
  g.left = regular.left;
  g.top = regular.top;
  g.width = regular.width + (regular.width > 0 ? 1 : 0);
  g.rows = regular.rows;
  g.pitch = (g.width + 7) / 8;
  g.advance = regular.advance + 1;
  g.bits.assign(std::size_t(g.pitch) * std::size_t(g.rows), 0);
  for (int r = 0; r < regular.rows; ++r) {
    for (int c = 0; c < regular.width; ++c) {
      if (!regular.Ink(c, r)) continue;
      for (int col : {c, c + 1}) {
        g.bits[std::size_t(r) * std::size_t(g.pitch) + std::size_t(col >> 3)] |=
            std::uint8_t(0x80u >> (col & 7));
      }
    }
  }
  return g;
}

void DrawGlyph(Surface& dst, int x, int y, const Glyph& g, Pixel colour) {
  const int c0 = std::max(0, -x);
  const int c1 = std::min(g.width, dst.width() - x);
  const int r0 = std::max(0, -y);
  const int r1 = std::min(g.rows, dst.height() - y);
  for (int r = r0; r < r1; ++r) {
    Pixel* out = dst.row(y + r) + x;
    for (int c = c0; c < c1; ++c) {
      if (g.Ink(c, r)) out[c] = colour;
    }
  }
}

}  // namespace

struct TextRenderer::Impl {
  FT_Library library = nullptr;
  std::array<FT_Face, kFaceCount> faces = {};
  std::array<int, kFaceCount> sizedEm = {};
  std::string description;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::unordered_map<std::uint32_t, LineMetrics> metrics;

  ~Impl() {
    for (FT_Face face : faces) {
      if (face) FT_Done_Face(face);
    }
    if (library) FT_Done_FreeType(library);
  }

  bool ok() const { return faces[0] || faces[1]; }

  // A missing face is drawn with the other one, so the game still shows its text.
  int Resolve(FontFace wanted) const {
    const int i = FaceIndex(wanted);
    return faces[std::size_t(i)] ? i : 1 - i;
  }

  void Open(const std::string& fontDir, FontSearch search) {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      description = "no text can be drawn: the FreeType library did not start";
      return;
    }
    std::string found, missing;
    for (int i = 0; i < kFaceCount; ++i) {
      std::vector<std::string> candidates;
      if (!fontDir.empty()) candidates.push_back(fontDir + "/" + kFileNames[std::size_t(i)]);
      for (const char* dir : kSystemDirs[std::size_t(i)]) {
        if (search == FontSearch::DirOnly) break;
        candidates.push_back(std::string(dir) + "/" + kFileNames[std::size_t(i)]);
      }
      for (const std::string& path : candidates) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) == 0) {
          faces[std::size_t(i)] = face;
          found += std::string(found.empty() ? "" : "; ") + kFaceNames[std::size_t(i)] + ": " +
                   path;
          break;
        }
      }
      if (!faces[std::size_t(i)]) {
        std::string looked;
        for (const std::string& path : candidates) looked += (looked.empty() ? "" : ", ") + path;
        if (looked.empty()) looked = std::string(kFileNames[std::size_t(i)]) + " in no folder";
        missing += std::string(missing.empty() ? "" : "; ") + kFaceNames[std::size_t(i)] +
                   " not found (looked for " + looked + ")";
      }
    }
    if (!ok()) {
      description = "no font found, text is not drawn: " + missing +
                    ". Install Debian's fonts-ipafont-gothic and fonts-ipafont-mincho.";
    } else if (!missing.empty()) {
      description = found + "; " + missing + ", drawn with the other face instead";
    } else {
      description = found;
    }
  }

  FT_Face Sized(int face, int em) {
    FT_Face f = faces[std::size_t(face)];
    if (sizedEm[std::size_t(face)] != em) {
      FT_Set_Pixel_Sizes(f, 0, FT_UInt(em));
      sizedEm[std::size_t(face)] = em;
    }
    return f;
  }

  // GDI placed the baseline a line's ascent below the top, both taken from the font's Windows
  // metrics; rounding up keeps every glyph of the line inside its box.
  const LineMetrics& Metrics(int face, int em) {
    const std::uint32_t key = std::uint32_t(face) << 16 | std::uint32_t(em);
    auto it = metrics.find(key);
    if (it != metrics.end()) return it->second;
    FT_Face f = Sized(face, em);
    LineMetrics m;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
    if (os2 && f->units_per_EM > 0 && os2->usWinAscent > 0) {
      const long upem = f->units_per_EM;
      m.ascent = int((long(os2->usWinAscent) * em + upem - 1) / upem);
      m.descent = int((long(os2->usWinDescent) * em + upem - 1) / upem);
    } else {
      m.ascent = int((f->size->metrics.ascender + 63) >> 6);
      m.descent = int((-f->size->metrics.descender + 63) >> 6);
    }
    return metrics.emplace(key, m).first->second;
  }

  const Glyph& GlyphFor(int face, int em, bool bold, char32_t code) {
    const std::uint64_t key = GlyphKey(face, em, bold, code);
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    if (bold) {
      Glyph heavy = Embolden(GlyphFor(face, em, false, code));
      return glyphs.emplace(key, std::move(heavy)).first->second;
    }
    return glyphs.emplace(key, Render(face, em, code)).first->second;
  }

  // Kerning stays off: the old text output moved by plain advances.
  Glyph Render(int face, int em, char32_t code) {
    FT_Face f = Sized(face, em);
    constexpr FT_Int32 kMono = FT_LOAD_TARGET_MONO | FT_LOAD_RENDER;
    // Glyph index 0 is the font's own box for characters it lacks.
    FT_UInt index = FT_Get_Char_Index(f, FT_ULong(code));
    FT_Error error = FT_Load_Glyph(f, index, kMono);
    if (error != 0 && index != 0) error = FT_Load_Glyph(f, 0, kMono);
    if (error != 0) return Glyph{};
    FT_GlyphSlot slot = f->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
      return Glyph{};
    }
    Glyph g = CopyBitmap(slot->bitmap);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.advance = int((slot->advance.x + 32) >> 6);
    return g;
  }
};

TextRenderer::TextRenderer(const std::string& fontDir, FontSearch search)
    : impl_(std::make_unique<Impl>()) {
  impl_->Open(fontDir, search);
}

TextRenderer::~TextRenderer() = default;

bool TextRenderer::ok() const { return impl_->ok(); }

std::string TextRenderer::describe() const { return impl_->description; }

void TextRenderer::Draw(Surface& dst, int x, int y, std::string_view utf8, const TextStyle& style,
                        Pixel colour) {
  if (!impl_->ok() || utf8.empty() || dst.empty()) return;
  const int face = impl_->Resolve(style.face);
  const int em = EmPixels(style.points);
  const int baseline = y + impl_->Metrics(face, em).ascent;
  int pen = x;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const Glyph& g = impl_->GlyphFor(face, em, style.bold, NextCodePoint(utf8, pos));
    DrawGlyph(dst, pen + g.left, baseline - g.top, g, colour);
    pen += g.advance;
  }
  dst.Touch();
}

int TextRenderer::Width(std::string_view utf8, const TextStyle& style) {
  const int em = EmPixels(style.points);
  if (!impl_->ok()) return em * Utf16Length(utf8);
  const int face = impl_->Resolve(style.face);
  int width = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    width += impl_->GlyphFor(face, em, style.bold, NextCodePoint(utf8, pos)).advance;
  }
  return width;
}

int TextRenderer::Ascent(const TextStyle& style) {
  const int em = EmPixels(style.points);
  if (!impl_->ok()) return em;
  return impl_->Metrics(impl_->Resolve(style.face), em).ascent;
}

int TextRenderer::LineHeight(const TextStyle& style) {
  const int em = EmPixels(style.points);
  if (!impl_->ok()) return em;
  const LineMetrics& m = impl_->Metrics(impl_->Resolve(style.face), em);
  return m.ascent + m.descent;
}

int Utf16Length(std::string_view utf8) {
  int units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    units += NextCodePoint(utf8, pos) > 0xFFFF ? 2 : 1;
  }
  return units;
}

}  // namespace plat
