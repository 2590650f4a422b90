// Text drawn with FreeType from Debian's IPA fonts, as crisp one-bit glyphs on a transparent
// background. Sizes are in points at 96 dpi, so the em is round(points x 4 / 3) pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace plat {

enum class FontFace { Gothic, Mincho };

struct TextStyle {
  int points = 11;
  bool bold = false;
  FontFace face = FontFace::Gothic;
};

// Whether the usual Debian places are searched after the given font folder. A run that must
// give the same pictures everywhere can pin its fonts to one folder.
enum class FontSearch { DirThenSystem, DirOnly };

class TextRenderer {
 public:
  // Looks for the fonts in the usual Debian places; `fontDir`, when not empty, is searched first.
  explicit TextRenderer(const std::string& fontDir = "",
                        FontSearch search = FontSearch::DirThenSystem);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when no font could be opened; drawing then does nothing and widths are estimates.
  bool ok() const;
  // Which files were found, or why none was, for messages.
  std::string describe() const;

  // Draws UTF-8 text with the top-left of its line box at (x, y), clipped to the surface.
  void Draw(Surface& dst, int x, int y, std::string_view utf8, const TextStyle& style,
            Pixel colour);

  // Advance width in pixels of the whole line, as the drawing would move.
  int Width(std::string_view utf8, const TextStyle& style);

  // Pixels from the top of the line box down to the baseline, and the height of the whole box
  // (ascent plus descent): the area a caller saves and restores around a line of text.
  int Ascent(const TextStyle& style);
  int LineHeight(const TextStyle& style);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The number of UTF-16 units of a UTF-8 text: what the game counts as its "characters".
int Utf16Length(std::string_view utf8);

}  // namespace plat
