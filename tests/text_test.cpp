/*
 * Tests the platform text layer: UTF-8 decoding and UTF-16 counting, then the TextRenderer's
 * drawing and measuring. Drawing tests paint onto a canvas filled with one background colour and
 * find the ink by comparing against it, so every changed pixel must be exactly the ink colour.
 * Most tests share one renderer built once by Fonts(); the TextDraw fixture skips them when that
 * renderer's fonts did not load. TextFontFolder gives each test its own temporary folder, so a
 * renderer can be built from that folder alone to test missing, damaged and fallback fonts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace {

using plat::FontFace;
using plat::Pixel;
using plat::Rgb;
using plat::Surface;
using plat::TextRenderer;
using plat::TextStyle;

// FindInk treats any pixel equal to this colour as untouched, so it must differ from the ink and
// from anything a drawing could leave.
constexpr Pixel kBackground = Rgb(12, 34, 56);
constexpr Pixel kInk = Rgb(239, 168, 143);

// Every pixel is set after Resize, so no test depends on what Resize leaves in the buffer.
Surface Canvas(int width, int height) {
  Surface s;
  s.Resize(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) s.row(y)[x] = kBackground;
  }
  return s;
}

// The bounding box of every pixel that is not background, both ends inclusive.
struct Ink {
  // The edges start beyond any surface so the first ink pixel replaces all four; with no ink, left
  // stays above right, so tests check pixels before trusting the box.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int pixels = 0;
  bool otherColours = false;
};

Ink FindInk(const Surface& s) {
  Ink ink;
  for (int y = 0; y < s.height(); ++y) {
    for (int x = 0; x < s.width(); ++x) {
      const Pixel p = s.at(x, y);
      if (p == kBackground) continue;
      ++ink.pixels;
      // Any pixel that is neither background nor kInk, such as a blended edge, sets this for good.
      ink.otherColours = ink.otherColours || p != kInk;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
    }
  }
  return ink;
}

// The w x h pixels at (x, y) of a surface, for comparing drawings made at different places.
std::vector<Pixel> Crop(const Surface& s, int x, int y, int w, int h) {
  std::vector<Pixel> out;
  // Row by row, so two crops are equal only when every pixel matches at the same offset from the
  // crop's corner.
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) out.push_back(s.at(col, row));
  }
  return out;
}

TextRenderer& Fonts() {
  // Built on first call and kept for the whole test program, so the fonts load once; a test that
  // needs an empty glyph cache builds its own renderer.
  static TextRenderer renderer;
  return renderer;
}

// Only full-width characters, so each should advance a whole em; the size test relies on that.
constexpr const char* kLine = "曹操は兵を率いて許昌を発った";

class TextDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here covers every TextDraw test, since they all draw through the shared renderer.
    if (!Fonts().ok()) GTEST_SKIP() << "the IPA fonts are not installed: " << Fonts().describe();
  }
};

// One unit per character in the basic plane, two for a code point beyond it, one for each byte
// that cannot be decoded: "兵1000" gives 1 + 4 = 5.
TEST(TextUtf16, CountsUnitsAsTheGameCountsCharacters) {
  struct Case {
    const char* utf8;
    int units;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"劉備", 2},
      {"兵1000", 5},
      {"\xF0\xA0\xAE\xB7", 2},        // U+20BB7, outside the basic plane: a surrogate pair
      {"a\xF0\xA0\xAE\xB7" "b", 4},
      {"\xFF", 1},                    // a byte that never starts anything
      {"\xE6\x97", 2},                // a kanji cut short: each orphan byte is one mark
  };
  for (const Case& c : cases) EXPECT_EQ(plat::Utf16Length(c.utf8), c.units) << c.utf8;
}

TEST(TextUtf8, DamagedSequencesBecomeReplacementMarksAndTheRestSurvives) {
  // Each rejected byte becomes its own mark and the decoder moves on by one byte, as the overlong
  // case shows: two bytes, two marks.
  constexpr char32_t R = plat::kReplacementChar;
  struct Case {
    std::string utf8;
    std::u32string expected;
  };
  const Case cases[] = {
      {"A\xE6\x97\xA5", U"A\u65E5"},
      {"\x80" "A", {R, U'A'}},                      // stray continuation byte
      {"\xC0\xAF", {R, R}},                          // overlong '/'
      {"\xED\xA0\x80", {R, R, R}},                   // a UTF-16 surrogate encoded
      {"\xF4\x90\x80\x80", {R, R, R, R}},            // beyond U+10FFFF
      {"\xE6\x97" "A", {R, R, U'A'}},                // sequence broken by a plain letter
      {"\xE6", {R}},                                 // cut off at the end of the text
      {std::string("\0", 1), {U'\0'}},
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    // The loop ends only because NextCodePoint moves pos forward on every call, damaged input
    // included.
    for (std::size_t pos = 0; pos < c.utf8.size();) decoded += plat::NextCodePoint(c.utf8, pos);
    // The byte count is printed rather than the bytes, which may not be printable.
    EXPECT_EQ(decoded, c.expected) << "input of " << c.utf8.size() << " bytes";
  }
}

TEST_F(TextDraw, EverySizeDrawsInsideItsBoxInExactlyTheColour) {
  for (FontFace face : {FontFace::Gothic, FontFace::Mincho}) {
    for (bool bold : {false, true}) {
      for (int points = 8; points <= 25; ++points) {
        SCOPED_TRACE(testing::Message() << "size " << points << (bold ? " bold" : "")
                                        << (face == FontFace::Mincho ? " Mincho" : " Gothic"));
        const TextStyle style{points, bold, face};
        Surface s = Canvas(640, 80);
        const int x = 30, y = 20;
        Fonts().Draw(s, x, y, kLine, style, kInk);
        const Ink ink = FindInk(s);
        ASSERT_GT(ink.pixels, 0);
        EXPECT_FALSE(ink.otherColours);
        EXPECT_GE(ink.left, x);
        // Width is an exclusive end: the last ink column lies strictly before x plus the width.
        EXPECT_LT(ink.right, x + Fonts().Width(kLine, style));
        EXPECT_GE(ink.top, y);
        EXPECT_LT(ink.bottom, y + Fonts().LineHeight(style));
        // The line fills most of its box: a kanji line is as wide as its advances, less a
        // margin, and about an em tall.
        const int em = (points * 4 + 1) / 3;
        // em is the point size times four thirds, rounded: 11 points gives (44 + 1) / 3 = 15 and 8
        // points gives 11. The ink must span more than the width less one em, and at least three
        // quarters of an em in height.
        EXPECT_GT(ink.right - ink.left, Fonts().Width(kLine, style) - em);
        EXPECT_GE(ink.bottom - ink.top + 1, em * 3 / 4);
      }
    }
  }
}

TEST_F(TextDraw, TheCoordinatesAreTheTopLeftOfTheLine) {
  const TextStyle style{11, false, FontFace::Gothic};
  Surface a = Canvas(60, 60);
  Fonts().Draw(a, 10, 20, "日", style, kInk);
  const Ink ink = FindInk(a);
  ASSERT_GT(ink.pixels, 0);
  // The top stroke of 日 sits just under the line's top, its left stroke just right of x.
  EXPECT_GE(ink.top, 20);
  // The 5-row and 4-column margins bound how far the glyph may sit from the given corner at 11
  // points.
  EXPECT_LE(ink.top, 20 + 5);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.left, 10 + 4);

  // Moving the point moves the same pixels by exactly as much.
  Surface b = Canvas(60, 60);
  Fonts().Draw(b, 10 + 7, 20 + 13, "日", style, kInk);
  // The crop window moves by the same 7 and 13 pixels as the drawing, so equal crops mean a pure
  // shift with no change in rounding.
  EXPECT_EQ(Crop(a, 0, 0, 40, 40), Crop(b, 7, 13, 40, 40));
}

TEST_F(TextDraw, OnlyInkIsWrittenAndTheBackgroundShowsThrough) {
  Surface s = Canvas(200, 40);
  // A pattern under the text must survive wherever the glyph has no ink.
  for (int y = 0; y < 40; ++y) s.row(y)[(y * 7) % 200] = Rgb(1, 2, 3);
  const Surface before = s;
  Fonts().Draw(s, 5, 5, "呂布", TextStyle{14, true, FontFace::Gothic}, kInk);
  int changed = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) {
      // A pattern pixel under a stroke becomes ink and counts as changed; any other change must
      // also be ink.
      if (s.at(x, y) == before.at(x, y)) continue;
      ++changed;
      EXPECT_EQ(s.at(x, y), kInk) << x << "," << y;
    }
  }
  // Guards against a drawing that writes nothing, which the colour check alone would pass.
  EXPECT_GT(changed, 20);
}

TEST_F(TextDraw, BoldIsTheDoubleStrikeOnePixelRightAndOnePixelWiderEachCharacter) {
  const TextStyle regular{11, false, FontFace::Gothic};
  const TextStyle bold{11, true, FontFace::Gothic};
  for (const char* text : {"日", "関羽", "兵1000", kLine}) {
    // Bold adds one pixel per UTF-16 unit: "兵1000" is 5 units, so 5 pixels wider.
    EXPECT_EQ(Fonts().Width(text, bold), Fonts().Width(text, regular) + plat::Utf16Length(text))
        << text;
  }
  // A single glyph: bold ink = regular ink united with itself one pixel to the right.
  Surface thin = Canvas(40, 40), thick = Canvas(40, 40);
  Fonts().Draw(thin, 10, 10, "永", regular, kInk);
  Fonts().Draw(thick, 10, 10, "永", bold, kInk);
  for (int y = 0; y < 40; ++y) {
    // Column 0 is skipped because its left neighbour would lie outside the surface.
    for (int x = 1; x < 40; ++x) {
      const bool expected = thin.at(x, y) == kInk || thin.at(x - 1, y) == kInk;
      EXPECT_EQ(thick.at(x, y) == kInk, expected) << x << "," << y;
    }
  }
}

TEST_F(TextDraw, WidthIsWhereTheNextCharacterWouldStart) {
  for (const TextStyle& style : {TextStyle{11, false, FontFace::Gothic},
                                 TextStyle{16, true, FontFace::Gothic},
                                 TextStyle{25, false, FontFace::Mincho}}) {
    const std::string head = "張飛";
    const std::string tail = "は叫んだ！";
    // Drawing the head, then the tail at the head's width, gives the whole line's pixels.
    Surface joined = Canvas(400, 60), pieces = Canvas(400, 60);
    Fonts().Draw(joined, 5, 5, head + tail, style, kInk);
    Fonts().Draw(pieces, 5, 5, head, style, kInk);
    // The tail starts at the head's width; equal pixels mean no kerning or overlap across the
    // join.
    Fonts().Draw(pieces, 5 + Fonts().Width(head, style), 5, tail, style, kInk);
    EXPECT_EQ(joined.pixels(), pieces.pixels()) << "size " << style.points;
    EXPECT_EQ(Fonts().Width(head + tail, style),
              Fonts().Width(head, style) + Fonts().Width(tail, style));
  }
}

TEST_F(TextDraw, WidthGrowsWithTheTextAndFollowsTheProportionalFace) {
  const TextStyle style{11, false, FontFace::Gothic};
  EXPECT_EQ(Fonts().Width("", style), 0);
  int previous = 0;
  std::string text;
  for (const char* piece : {"孫", "権", "a", "は", "!"}) {
    text += piece;
    const int width = Fonts().Width(text, style);
    // Every piece, even "!", must widen the line strictly.
    EXPECT_GT(width, previous) << text;
    previous = width;
  }
  // A kanji takes a whole em (15 pixels at 11 points); Latin letters are narrower than that
  // and differ among themselves.
  EXPECT_EQ(Fonts().Width("呉", style), 15);
  EXPECT_LT(Fonts().Width("i", style), Fonts().Width("W", style));
  EXPECT_LT(Fonts().Width("W", style), 15);
}

TEST_F(TextDraw, EmptyTextDrawsNothing) {
  Surface s = Canvas(50, 50);
  const Surface before = s;
  // A default-constructed style with empty text must leave every pixel as it was.
  Fonts().Draw(s, 10, 10, "", TextStyle{}, kInk);
  EXPECT_EQ(s.pixels(), before.pixels());
}

TEST_F(TextDraw, DamagedTextDrawsWithoutFailing) {
  const TextStyle style{11, false, FontFace::Gothic};
  // Invalid bytes on both sides of 日; each must be drawn as a mark, not end the line.
  const std::string damaged = "\xFF\xFE日\xE6\x97\x80\xC0";
  Surface s = Canvas(300, 40);
  Fonts().Draw(s, 5, 5, damaged, style, kInk);
  EXPECT_GT(FindInk(s).pixels, 0);
  // The marks take room, so the damaged line is wider than 日 alone.
  EXPECT_GT(Fonts().Width(damaged, style), Fonts().Width("日", style));
  // Characters the face lacks and control characters are no reason to fail either.
  const std::string odd = "\xF0\x9F\x98\x80\t\x01\xEF\xBF\xBF";
  Fonts().Draw(s, 5, 5, odd, style, kInk);
  // This text only has to draw without failing and give a width that is not negative.
  EXPECT_GE(Fonts().Width(odd, style), 0);
}

TEST_F(TextDraw, TextPartlyOutsideTheSurfaceIsClipped) {
  const TextStyle style{18, true, FontFace::Gothic};
  const int width = Fonts().Width("董卓", style);
  const int height = Fonts().LineHeight(style);
  // The reference drawing lies wholly inside a large surface.
  Surface whole = Canvas(200, 200);
  Fonts().Draw(whole, 100, 100, "董卓", style, kInk);
  struct Case {
    int x, y;
  };
  // Cases cut the text at the left and top, push it past the right and bottom edges, and place it
  // wholly outside; {-width + 3, 5} leaves only its last 3 columns on the surface.
  const Case cases[] = {{-7, -9}, {-width + 3, 5}, {30 - 6, 20 - 5}, {3, 20 - height + 2},
                        {-width - 2, 0}, {40, 40}};
  for (const Case& c : cases) {
    Surface small = Canvas(30, 20);
    Fonts().Draw(small, c.x, c.y, "董卓", style, kInk);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 30; ++x) {
        // Pixel (x, y) of the small surface matches the reference shifted by the draw point: drawn
        // at (-7, -9), pixel (0, 0) is whole's (107, 109).
        EXPECT_EQ(small.at(x, y), whole.at(100 + x - c.x, 100 + y - c.y))
            << "drawn at " << c.x << "," << c.y << ", pixel " << x << "," << y;
      }
    }
  }
  Surface none;
  // A surface that was never resized must take a drawing without failing.
  Fonts().Draw(none, 0, 0, "董卓", style, kInk);
}

TEST_F(TextDraw, MinchoIsAnotherFaceThanGothic) {
  Surface gothic = Canvas(200, 40), mincho = Canvas(200, 40);
  Fonts().Draw(gothic, 5, 5, "城門を攻める", TextStyle{14, false, FontFace::Gothic}, kInk);
  Fonts().Draw(mincho, 5, 5, "城門を攻める", TextStyle{14, false, FontFace::Mincho}, kInk);
  EXPECT_GT(FindInk(mincho).pixels, 0);
  // Mincho must draw something, and something other than Gothic.
  EXPECT_NE(gothic.pixels(), mincho.pixels());
}

TEST_F(TextDraw, SwitchingSizesAndFacesNeverChangesAGlyph) {
  // The glyph cache and the face's current size must not leak into one another.
  TextRenderer fresh;
  const TextStyle small{11, false, FontFace::Gothic};
  Surface first = Canvas(300, 40);
  fresh.Draw(first, 0, 0, "諸葛亮", small, kInk);
  Surface other = Canvas(300, 60);
  fresh.Draw(other, 0, 0, "亮", TextStyle{24, true, FontFace::Gothic}, kInk);
  fresh.Draw(other, 0, 0, "諸", TextStyle{25, false, FontFace::Mincho}, kInk);
  // The 25-point width must exceed the 11-point one, proving the size really changed between
  // calls.
  EXPECT_GT(fresh.Width("諸葛亮", TextStyle{25, false, FontFace::Gothic}), fresh.Width("諸葛亮", small));
  Surface again = Canvas(300, 40);
  fresh.Draw(again, 0, 0, "諸葛亮", small, kInk);
  // After other sizes and faces, the small style must draw the same pixels as at first, and as the
  // shared renderer with its other history.
  EXPECT_EQ(first.pixels(), again.pixels());
  Surface shared = Canvas(300, 40);
  Fonts().Draw(shared, 0, 0, "諸葛亮", small, kInk);
  EXPECT_EQ(first.pixels(), shared.pixels());
}

class TextFontFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name in the folder name keep tests and runs with different seeds from sharing
    // a folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("velmora_text_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers from an earlier run with the same seed and test.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(TextFontFolder, WithoutFontsNothingIsDrawnAndWidthsAreEstimates) {
  // DirOnly looks in the given folder alone, which is empty here.
  TextRenderer none(dir_.string(), plat::FontSearch::DirOnly);
  EXPECT_FALSE(none.ok());
  // The description must name the Gothic file it failed to find.
  EXPECT_NE(none.describe().find("ipagp.ttf"), std::string::npos) << none.describe();
  Surface s = Canvas(100, 40);
  const Surface before = s;
  none.Draw(s, 5, 5, "魏呉蜀", TextStyle{11, false, FontFace::Gothic}, kInk);
  EXPECT_EQ(s.pixels(), before.pixels());
  // Without fonts each UTF-16 unit is estimated at one em: 11 points gives 15 pixels, times 3
  // characters, 45.
  EXPECT_EQ(none.Width("魏呉蜀", TextStyle{11, false, FontFace::Gothic}), 15 * 3);
  // "a" plus one code point outside the basic plane is 3 units; 8 points gives an em of 11, so 33,
  // and bold adds nothing to the estimate.
  EXPECT_EQ(none.Width("a\xF0\xA0\xAE\xB7", TextStyle{8, true, FontFace::Mincho}), 11 * 3);
}

TEST_F(TextFontFolder, ADamagedFontFileIsRefusedNotFatal) {
  // A Gothic file holding text and an empty Mincho file: both must be refused without failing.
  std::ofstream(dir_ / "ipagp.ttf") << "this is not a font";
  std::ofstream(dir_ / "ipamp.ttf");
  TextRenderer damaged(dir_.string(), plat::FontSearch::DirOnly);
  EXPECT_FALSE(damaged.ok());
  Surface s = Canvas(100, 40);
  damaged.Draw(s, 5, 5, "魏", TextStyle{}, kInk);
  EXPECT_EQ(FindInk(s).pixels, 0);
}

TEST_F(TextFontFolder, TheGivenFolderComesFirstAndAMissingFaceFallsBackToTheOther) {
  if (!Fonts().ok()) GTEST_SKIP() << "the IPA fonts are not installed: " << Fonts().describe();
  // Only a Mincho file, placed under the Mincho name: Gothic text must use it.
  const std::string system = Fonts().describe();
  const auto at = system.find("IPA P Mincho: ");
  if (at == std::string::npos) GTEST_SKIP() << "no Mincho installed: " << system;
  // 14 is the length of "IPA P Mincho: "; the path runs to the next ';', or to the end if there is
  // none.
  const std::string minchoPath = system.substr(at + 14, system.find(';', at) - (at + 14));
  // The installed Mincho file appears under the Mincho name in a folder that has no Gothic file.
  std::filesystem::create_symlink(minchoPath, dir_ / "ipamp.ttf");
  TextRenderer pinned(dir_.string(), plat::FontSearch::DirOnly);
  ASSERT_TRUE(pinned.ok()) << pinned.describe();
  // The description must show that the face came from the given folder and that Gothic was
  // missing.
  EXPECT_NE(pinned.describe().find((dir_ / "ipamp.ttf").string()), std::string::npos);
  EXPECT_NE(pinned.describe().find("IPA P Gothic not found"), std::string::npos);

  Surface viaFallback = Canvas(200, 40), mincho = Canvas(200, 40);
  pinned.Draw(viaFallback, 5, 5, "城門", TextStyle{14, false, FontFace::Gothic}, kInk);
  Fonts().Draw(mincho, 5, 5, "城門", TextStyle{14, false, FontFace::Mincho}, kInk);
  // Gothic text through the fallback must match Mincho from the shared renderer pixel for pixel.
  EXPECT_EQ(viaFallback.pixels(), mincho.pixels());
}

}  // namespace
