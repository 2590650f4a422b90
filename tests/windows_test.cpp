// Windows, frames and message slides: where the frame tiles land, what removing a dialog
// restores, how the speech window is composed, and the slides' steps, sounds, directions and
// shake.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "battle/battle_indicators.h"
#include "battle/slides.h"
#include "battle/sortie_window.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/pictures.h"
#include "battle/speech_window.h"
#include "draw/ui.h"
#include "game_fixture.h"
#include "map/map_panel.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using velmora::F;
using velmora::U;

constexpr Pixel kWhite = Rgb(255, 255, 255);

// Every pixel of the tile sheet names its own place, so a copied cell tells where it came from.
void CodedTileSheet() {
  // Sheet 0 holds twelve 16-pixel tiles a row; each pixel's red is its x and its green its y, so
  // any copied pixel shows where on the sheet it came from.
  U.Chip[0].Resize(192, 192);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 192; ++x) U.Chip[0].Set(x, y, Rgb(x, y, 7));
}
Pixel SheetAt(int sx, int sy) { return Rgb(sx, sy, 7); }
// Tiles are numbered row by row, twelve to a row, and this is the tile's top-left pixel: tile 17
// is column 5, row 1, so SheetAt(80, 16).
Pixel Tile(int t) { return SheetAt(16 * (t % 12), 16 * (t / 12)); }

// A picture whose every pixel differs from its neighbours', so a shifted copy shows.
void Pattern(plat::Surface& s, int salt) {
  // Red follows x plus salt, green follows y, and blue mixes both, so neighbouring pixels differ
  // and pictures made with different salts can be told apart.
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.Set(x, y, Rgb(x + salt, y, (x + y + salt) & 0xFF));
}

// Compares a w × h block at (ax, ay) in a with the block at (bx, by) in b, stopping at the first
// pixel that differs.
bool SameArea(const plat::Surface& a, int ax, int ay, const plat::Surface& b, int bx, int by,
              int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.at(ax + x, ay + y) != b.at(bx + x, by + y)) return false;
  return true;
}

// True when every pixel of the rectangle equals p; a rectangle of zero width or height is
// trivially true.
bool AllOf(const plat::Surface& s, int x0, int y0, int w, int h, Pixel p) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (s.at(x, y) != p) return false;
  return true;
}

// Keeps every picture the screen shows, with where it sat in the window.
struct RecordingHooks : velmora::GameHooks {
  struct Frame {
    plat::Surface screen;
    int left, top;
  };
  // Mutable because Screen() is const but still has to record what it returns.
  mutable std::vector<Frame> frames;
  // A picture is recorded only when its pixels or the display offset differ from the last recorded
  // one. Repeated requests for an unchanged screen collapse into one entry, so frames.size()
  // counts the distinct screens shown, which the slide checks compare with the number of steps.
  const plat::Surface& Screen() const override {
    const plat::Surface& s = velmora::GameHooks::Screen();
    if (frames.empty() || frames.back().screen.pixels() != s.pixels() ||
        frames.back().left != U.DisplayLeft || frames.back().top != U.DisplayTop)
      frames.push_back({s, U.DisplayLeft, U.DisplayTop});
    return s;
  }
};

struct WindowsTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    // Every screen request made by the code under test now passes through the recorder.
    loop.SetHooks(&recorder);
    CodedTileSheet();
    U.Chip[7].Resize(192, 192);
    // The slide checks expect every step's wait to be 45 ms, the same value set here.
    F.SentouWait = 45;
  }

  // Looks only at trace lines from mark_ on that contain "ev":"<ev>", and parses the integer after
  // "<key>":; a matching line without the key is skipped. Example: a line with "ev":"wait" and
  // "ms":45 adds 45.
  std::vector<int> Field(const char* ev, const char* key) {
    std::vector<int> values;
    const std::string tag = std::string("\"ev\":\"") + ev + "\"";
    const std::string field = std::string("\"") + key + "\":";
    const std::vector<std::string> lines = TraceLines();
    for (std::size_t i = mark_; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.find(tag) == std::string::npos) continue;
      const std::size_t at = line.find(field);
      if (at != std::string::npos) values.push_back(std::stoi(line.substr(at + field.size())));
    }
    return values;
  }
  // Later questions about the trace look only at what came after this.
  void Mark() { mark_ = TraceLines().size(); }
  std::vector<int> Sounds() { return Field("sound", "n"); }
  std::vector<int> Waits() { return Field("wait", "ms"); }

  // A siege speaker of either side, with the battle picture behind the window.
  void SiegeSpeaker(bool attacker) {
    // Lord 3 attacks and lord 5 defends; the speaker is one of the two.
    F.KouKun = 3;
    F.ShuKun = 5;
    F.HanashiteKun = attacker ? 3 : 5;
    F.SelBu = 10;
    F.GameMode = 123;
  }

  RecordingHooks recorder;
  // Index into the trace lines; 0 means the whole trace is searched.
  std::size_t mark_ = 0;
};

// ---- Frames ----

TEST_F(WindowsTest, FrameStylesPutTheirTilesOnTheRightCells) {
  // The draw function takes the buffer and a rectangle of 16-pixel cells; the rest are the
  // expected tile numbers for each edge and corner.
  struct Style {
    const char* name;
    void (*draw)(int, int, int, int, int);
    int top, bottom, left, right, tl, tr, bl, br;
  };
  // Here MakeWindow gets 0 as its last argument and the inside is expected to stay untouched; the
  // next check passes -1, and that fills the inside.
  const Style styles[] = {
      {"window", [](int d, int a, int b, int c, int e) { velmora::MakeWindow(d, a, b, c, e, 0); },
       6, 19, 18, 7, 4, 5, 16, 17},
      {"battle field", velmora::MakeFlameYasen, 9, 9, 8, 8, 34, 35, 46, 47},
      {"plain", velmora::WakuByouga, 1, 1, 0, 0, 24, 25, 36, 37},
  };
  for (const Style& s : styles) {
    SCOPED_TRACE(s.name);
    U.Display[1].Fill(Rgb(1, 1, 1));
    // Draws from cell (3, 4) to cell (9, 8) inclusive, so the corners sit on those cells and the
    // edges on the cells between them.
    s.draw(1, 3, 4, 9, 8);
    // Samples the top-left pixel of a cell, which equals Tile(n) when tile n was copied whole onto
    // the cell.
    auto cell = [](int cx, int cy) { return U.Display[1].at(16 * cx, 16 * cy); };
    EXPECT_EQ(cell(3, 4), Tile(s.tl));
    EXPECT_EQ(cell(9, 4), Tile(s.tr));
    EXPECT_EQ(cell(3, 8), Tile(s.bl));
    EXPECT_EQ(cell(9, 8), Tile(s.br));
    for (int x = 4; x <= 8; ++x) {
      EXPECT_EQ(cell(x, 4), Tile(s.top)) << x;
      EXPECT_EQ(cell(x, 8), Tile(s.bottom)) << x;
    }
    for (int y = 5; y <= 7; ++y) {
      EXPECT_EQ(cell(3, y), Tile(s.left)) << y;
      EXPECT_EQ(cell(9, y), Tile(s.right)) << y;
    }
    // The inside is cells 4..8 across and 5..7 down: 5 × 3 cells starting at pixel (64, 80).
    EXPECT_TRUE(AllOf(U.Display[1], 16 * 4, 16 * 5, 16 * 5, 16 * 3, Rgb(1, 1, 1)))
        << "the inside is left alone";
    // The cells just beyond the left and right corners keep the fill.
    EXPECT_EQ(cell(2, 4), Rgb(1, 1, 1));
    EXPECT_EQ(cell(10, 8), Rgb(1, 1, 1));
  }
}

TEST_F(WindowsTest, AWindowWithItsInsideFilledUsesTheWindowBackground) {
  U.Display[2].Fill(Rgb(1, 1, 1));
  // With -1 the inside cells 1..3 across and 1..2 down are filled from the sheet block at (48,
  // 48). Each one is sampled at offset (5, 9) to show that the whole block is copied, not just its
  // corner pixel.
  velmora::MakeWindow(2, 0, 0, 4, 3, -1);
  for (int cy = 1; cy <= 2; ++cy)
    for (int cx = 1; cx <= 3; ++cx)
      EXPECT_EQ(U.Display[2].at(16 * cx + 5, 16 * cy + 9), SheetAt(48 + 5, 48 + 9)) << cx << cy;
  EXPECT_EQ(U.Display[2].at(0, 0), Tile(4));
}

TEST_F(WindowsTest, ThePanelFrameSplitsBetweenTheBackgroundAndTheGivenBuffer) {
  U.Display[1].Fill(Rgb(1, 1, 1));
  U.Display[2].Fill(Rgb(2, 2, 2));
  // Top, bottom and corners go to display 1, the buffer passed in; the sides and the inside go to
  // display 2. The top edge uses tile 43 and the bottom edge tile 42.
  velmora::makewaku(1, 2, 2, 6, 5);
  auto at = [](int d, int cx, int cy) { return U.Display[std::size_t(d)].at(16 * cx, 16 * cy); };
  // Top, bottom and corners where the caller asked.
  EXPECT_EQ(at(1, 2, 2), Tile(28));
  EXPECT_EQ(at(1, 6, 2), Tile(29));
  EXPECT_EQ(at(1, 2, 5), Tile(40));
  EXPECT_EQ(at(1, 6, 5), Tile(41));
  for (int x = 3; x <= 5; ++x) {
    EXPECT_EQ(at(1, x, 2), Tile(43));
    EXPECT_EQ(at(1, x, 5), Tile(42));
    EXPECT_EQ(at(2, x, 2), Rgb(2, 2, 2));
  }
  // The sides and the inside are the off-grid pieces, in the background only.
  for (int y = 3; y <= 4; ++y) {
    // The sides and inside come from sheet row 40, which is not a multiple of 16, so they are not
    // whole tiles of the 12-per-row grid.
    EXPECT_EQ(at(2, 2, y), SheetAt(64, 40));
    EXPECT_EQ(at(2, 6, y), SheetAt(80, 40));
    for (int x = 3; x <= 5; ++x) EXPECT_EQ(at(2, x, y), SheetAt(72, 40));
    EXPECT_EQ(at(1, 2, y), Rgb(1, 1, 1));
    EXPECT_EQ(at(1, 4, y), Rgb(1, 1, 1));
  }
}

TEST_F(WindowsTest, TheHatchedStyleDrawsAGridAndItsOwnBorder) {
  U.Display[1].Fill(Rgb(90, 90, 90));
  // Setting this flag makes MakeWindow draw the hatched style below instead of the tiled frame.
  F.AmiWakuFlg = true;
  velmora::MakeWindow(1, 2, 2, 8, 6, -1);
  const plat::Surface& d = U.Display[1];
  // right and bottom lie one cell past the last cell: 8 × 16 + 16 = 144 and 6 × 16 + 16 = 112.
  const int left = 32, top = 32, right = 8 * 16 + 16, bottom = 6 * 16 + 16;
  // Inside: black on every even row and column, the old picture between them.
  EXPECT_EQ(d.at(60, 60), 0u);
  EXPECT_EQ(d.at(61, 60), 0u);
  EXPECT_EQ(d.at(61, 61), Rgb(90, 90, 90)) << "the inside is not filled";
  // The border: white at inset 2 and 9, black at inset 6.
  EXPECT_EQ(d.at(left + 2, 70), kWhite);
  EXPECT_EQ(d.at(left + 6, 71), 0u);
  EXPECT_EQ(d.at(left + 9, 71), kWhite);
  EXPECT_EQ(d.at(right - 9, 71), kWhite);
  EXPECT_EQ(d.at(71, bottom - 2), kWhite);
  EXPECT_EQ(d.at(71, top + 9), kWhite);
  EXPECT_NE(d.at(left, top), Tile(4)) << "no corner tile hides the border";
  EXPECT_EQ(d.at(right + 3, 71), Rgb(90, 90, 90)) << "nothing outside the rectangle";
}

// ---- Removing a dialog ----

TEST_F(WindowsTest, WindowSyoukyoRestoresWhatWasUnderTheDialog) {
  Pattern(U.Display[1], 0);
  const plat::Surface under = U.Display[1];
  U.Display[0].Fill(Rgb(5, 5, 5));
  U.ChipT.Resize(400, 224);
  // ChipT receives the 400 × 224 block under the dialog, taken from (80, 96); cells 5..29 across
  // and 6..19 down cover exactly that block.
  velmora::GazouTensou(U.ChipT, 0, 0, 400, 224, U.Display[1], 80, 96);
  velmora::MakeWindow(1, 5, 6, 29, 19, -1);
  velmora::MasuTensou(1, 0, 5, 6, 30, 20);

  // Afterwards display 1 must equal the saved picture everywhere, and display 0 must equal it over
  // the 528 × 544 map area at the origin; beyond that area display 0 keeps its fill.
  velmora::WindowSyoukyo();
  EXPECT_EQ(U.Display[1].pixels(), under.pixels());
  EXPECT_TRUE(SameArea(U.Display[0], 0, 0, under, 0, 0, 528, 544)) << "the whole map is shown";
  EXPECT_EQ(U.Display[0].at(528, 100), Rgb(5, 5, 5)) << "the side panel is not touched";
  EXPECT_EQ(U.Display[0].at(100, 544), Rgb(5, 5, 5));
}

TEST_F(WindowsTest, TheShortDialogIsRemovedWithoutTouchingTheRest) {
  Pattern(U.Display[1], 0);
  const plat::Surface under = U.Display[1];
  U.ChipT.Resize(400, 224);
  velmora::GazouTensou(U.ChipT, 0, 0, 400, 224, U.Display[1], 80, 96);
  velmora::MakeWindow(1, 5, 6, 29, 19, -1);
  const plat::Surface dialog = U.Display[1];
  // The 48 × 36 cell range covers the whole 768 × 576 screen.
  velmora::MasuTensou(1, 0, 0, 0, 48, 36);

  // Only the top 192 of the 224 saved rows come back: rows 96..287. The dialog's last 32 rows,
  // 288..319, stay in both buffers.
  velmora::WindowSyoukyoSingo();
  EXPECT_TRUE(SameArea(U.Display[1], 80, 96, under, 80, 96, 400, 192));
  EXPECT_TRUE(SameArea(U.Display[0], 80, 96, under, 80, 96, 400, 192));
  EXPECT_TRUE(SameArea(U.Display[1], 80, 288, dialog, 80, 288, 400, 32))
      << "below its 192 rows the picture stays";
  EXPECT_TRUE(SameArea(U.Display[0], 80, 288, dialog, 80, 288, 400, 32));
}

// ---- The speech window ----

TEST_F(WindowsTest, SpeechWindowLinesTakeTheColourOfTheMoment) {
  struct Case {
    int phase, step;
    Pixel lines;
  } cases[] = {
      {100, 0, Rgb(255, 166, 90)}, {1000, 0, Rgb(79, 79, 143)}, {1050, 5, Rgb(79, 79, 143)},
      {1100, 0, Rgb(255, 166, 90)}, {300, 2, Rgb(253, 76, 82)},  {1050, 11, Rgb(253, 76, 82)},
  };
  for (const Case& c : cases) {
    F.YasenPhase = std::int16_t(c.phase);
    F.YasenStep = std::int16_t(c.step);
    // Builds the window in ChipT over cells 0..19 across and 0..9 down.
    velmora::MakeWindowChipT(0, 0, 19, 9, -1);
    // Packs phase and step into one label: phase 1050, step 11 shows as 1050011.
    SCOPED_TRACE(c.phase * 1000 + c.step);
    EXPECT_EQ(U.ChipT.at(100, 40), c.lines);
    // Row 41 shows the window background taken from sheet (48, 48), offset by 100 % 16 = 4 and 41
    // % 16 = 9 within the block.
    EXPECT_EQ(U.ChipT.at(100, 41), SheetAt(48 + 100 % 16, 48 + 41 % 16)) << "between the lines";
    EXPECT_EQ(U.ChipT.at(9, 60), 0u) << "the black line";
    EXPECT_EQ(U.ChipT.at(10, 60), kWhite) << "the white line";
    EXPECT_EQ(U.ChipT.at(3, 60), Rgb(126, 96, 78)) << "the graded frame";
  }
}

TEST_F(WindowsTest, TheSpeakersPlateSitsOnHisSideInHisColour) {
  struct Case {
    int mode;
    bool defender;
    Pixel edge;
  } cases[] = {{123, false, Rgb(63, 48, 111)}, {123, true, Rgb(63, 48, 111)},
               {901, false, Rgb(110, 74, 32)}, {999, true, Rgb(110, 74, 32)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.defender);
    SiegeSpeaker(!c.defender);
    F.MyKun = F.HanashiteKun;  // only the player's strategist proposes on the screen
    F.GameMode = std::int16_t(c.mode);
    U.Display[1].Fill(Rgb(3, 3, 3));
    velmora::NewMsg();
    // A defender's plate is drawn 112 pixels further left: its edge moves from x 128 to x 16.
    const int shift = c.defender ? 112 : 0;
    EXPECT_EQ(U.ChipT.at(128 - shift, 100), c.edge);
    EXPECT_EQ(U.ChipT.at(132 - shift, 100), kWhite);
    EXPECT_EQ(U.ChipT.at(300 - shift, 100), kWhite);
    // The face's graded frame on the other side: 16·P + 3 for its outermost line.
    const int faceLeft = c.defender ? 16 * 12 + 3 : 16 + 3;
    EXPECT_EQ(U.ChipT.at(faceLeft, 60), Rgb(42, 32, 26));
    // The words are written after the copy (a strategist's plan caption always is): the face's
    // half shows that the picture went.
    const int faceHalf = c.defender ? 193 : 0;
    // ChipT's origin lands on screen point (224, 96) of display 1, so ChipT column c matches
    // screen column 224 + c.
    EXPECT_TRUE(SameArea(U.Display[1], 224 + faceHalf, 96, U.ChipT, faceHalf, 0, 127, 160))
        << "the picture goes to the work buffer";
  }
}

TEST_F(WindowsTest, TheBattleOverWindowLaysItsButtonWhereItIsClicked) {
  struct Case {
    int mode, top;
  } cases[] = {{-26, 144}, {-25, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    F.GameMode = std::int16_t(c.mode);
    // A patterned background lets a copy of the battle picture be told apart from black.
    Pattern(U.Display[2], 1);
    velmora::NewMsg();
    // Button 226 is 64 × 64: x 352..416 and y from top to top + 64, with top 144 for mode -26 and
    // 128 for mode -25.
    EXPECT_EQ(U.ComX1[226], 352);
    EXPECT_EQ(U.ComX2[226], 416);
    EXPECT_EQ(U.ComY1[226], c.top);
    EXPECT_EQ(U.ComY2[226], c.top + 64);
    plat::Surface com;
    ASSERT_TRUE(velmora::LoadPicture("pic\\com.bmp", com));
    // ChipT's coordinates are screen minus (224, 96): the button at x 352 sits at x 128 in ChipT,
    // and its picture is rows 64..127 of com.bmp.
    EXPECT_TRUE(SameArea(U.ChipT, 352 - 224, c.top - 96, com, 0, 64, 64, 64));
    if (c.mode == -25)
      EXPECT_EQ(U.ChipT.at(5, 150), U.Display[2].at(224 + 5, 96 + 150)) << "over the battle";
    else
      EXPECT_EQ(U.ChipT.at(5, 150), 0u) << "on black";
  }
}

// ---- The field battle's slide ----

TEST_F(WindowsTest, TheBattleMessagePushesThePictureDownInFiveStepsOrSeventeenSlowOnes) {
  struct Case {
    int flag;
    std::size_t steps;
  } cases[] = {{0, 5}, {1, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    Mark();
    recorder.frames.clear();
    SiegeSpeaker(true);
    F.SengoSerifuFlg = std::uint8_t(c.flag);
    Pattern(U.Display[0], 2);
    const plat::Surface battle = U.Display[0];
    velmora::MsgSlide();
    // Flag 0 gives 5 waits and flag 1 gives 17; either way the flag is cleared once the slide
    // ends.
    EXPECT_EQ(Waits(), std::vector<int>(c.steps, 45));
    EXPECT_EQ(F.SengoSerifuFlg, 0);
    // One recorded frame per step, because the recorder keeps only screens that changed.
    ASSERT_EQ(recorder.frames.size(), c.steps);
    // The first step shows the message's bottom 32 rows above the picture pushed down by 32.
    const plat::Surface& first = recorder.frames.front().screen;
    EXPECT_TRUE(SameArea(first, 224, 96, U.ChipT, 0, 128, 320, 32));
    // The battle's rows from 96 on move down to 128, so 448 rows fit before the bottom at 576.
    EXPECT_TRUE(SameArea(first, 224, 128, battle, 224, 96, 320, 448));
    // At the end the whole message stands over the picture pushed down by 160.
    EXPECT_TRUE(SameArea(U.Display[0], 224, 96, U.ChipT, 0, 0, 320, 160));
    // At the end the battle rows from 96 start at 256, and 320 rows reach the bottom at 576.
    EXPECT_TRUE(SameArea(U.Display[0], 224, 256, battle, 224, 96, 320, 320));
    EXPECT_TRUE(SameArea(U.Display[0], 0, 0, battle, 0, 0, 224, 576)) << "only its column moves";
  }
}

TEST_F(WindowsTest, TheBattleMessageSoundFollowsTheStep) {
  struct Case {
    int step, phase, low, high;
  } cases[] = {
      {0, 100, 20, 20},    {2, 100, 25, 25},    {11, 1050, 25, 25},  {1, 100, 16, 16},
      {1, 1000, 20, 20},   {151, 300, 9, 9},    {152, 300, 9, 9},    {153, 300, 45, 47},
      {154, 300, 45, 47},  {165, 300, 49, 49},  {166, 300, 49, 49},  {150, 300, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Mark();
    SiegeSpeaker(true);
    F.YasenStep = std::int16_t(c.step);
    F.YasenPhase = std::int16_t(c.phase);
    velmora::MsgSlide();
    const std::vector<int> sounds = Sounds();
    // Each slide plays exactly one sound here.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_GE(sounds[0], c.low);
    EXPECT_LE(sounds[0], c.high);
  }
}

TEST_F(WindowsTest, AHeavyBlowShakesTheScreenAndPutsItBack) {
  struct Case {
    int step, plan, mode;
    bool shakes;
  } cases[] = {
      {101, 0, 123, true}, {51, 8, 123, true},   {69, 19, 123, true}, {51, 1, 123, false},
      {69, 4, 123, false}, {52, 8, 123, false},  {101, 0, 700, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step * 100 + c.plan);
    Mark();
    recorder.frames.clear();
    SiegeSpeaker(true);
    F.GameMode = std::int16_t(c.mode);
    F.YureZumi = false;
    F.YasenStep = std::int16_t(c.step);
    F.KoudouKun = 3;
    // The plan is read from Keiryaku at index KoudouKun, which is 3 here, the attacker.
    F.Keiryaku[3] = std::int16_t(c.plan);
    velmora::MsgSlide();
    const std::vector<int> sounds = Sounds();
    const std::vector<int> waits = Waits();
    // Whether or not the screen shook, it ends at offset (16, 12).
    EXPECT_EQ(U.DisplayLeft, 16);
    EXPECT_EQ(U.DisplayTop, 12);
    if (!c.shakes) {
      EXPECT_EQ(sounds, std::vector<int>{20});
      // Without a shake it is the plain fast slide: sound 20 and five waits.
      EXPECT_EQ(waits.size(), 5u);
      EXPECT_FALSE(F.YureZumi);
      continue;
    }
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[1], 43);
    // The formation chart then moves in seventeen frames of its own.
    const std::size_t chartFrames = c.mode == 700 ? 17 : 0;
    // Five slide waits, then eleven shake waits of 30 ms, then, in mode 700 only, seventeen chart
    // waits of 20 ms.
    ASSERT_EQ(waits.size(), 16u + chartFrames);
    EXPECT_EQ(std::vector<int>(waits.begin() + 5, waits.begin() + 16), std::vector<int>(11, 30));
    EXPECT_EQ(std::vector<int>(waits.begin() + 16, waits.end()), std::vector<int>(chartFrames, 20));
    int moved = 0;
    for (const RecordingHooks::Frame& f : recorder.frames) {
      // Frames at the rest offset are skipped; every other frame must lie within x offset 6..22.
      if (f.left == 16 && f.top == 12) continue;
      ++moved;
      EXPECT_GE(f.left, 6);
      EXPECT_LE(f.left, 22);
      EXPECT_EQ(f.top - f.left, 2) << "both move by the same a";
    }
    EXPECT_GE(moved, 5) << "the picture jumps about";
    // In mode 700 the chart plays a third sound, 49, and clears YureZumi; in the other modes
    // YureZumi stays set after the shake.
    if (c.mode == 700) {
      // The formation chart takes the shake up with its own roar and clears it.
      EXPECT_EQ(sounds, (std::vector<int>{20, 43, 49}));
      EXPECT_FALSE(F.YureZumi);
    } else {
      EXPECT_EQ(sounds.size(), 2u);
      EXPECT_TRUE(F.YureZumi);
    }
  }
}

// ---- The siege's slides ----

TEST_F(WindowsTest, SiegeSpeechEntersFromTheSpeakersSideAndLeavesTheOtherWay) {
  struct Case {
    bool attacker;
    int houkou;
    std::size_t outSteps;
  } cases[] = {{true, 1, 11}, {false, 2, 10}};
  const Pixel behind = Rgb(7, 70, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attacker ? "attacker" : "defender");
    Mark();
    recorder.frames.clear();
    SiegeSpeaker(c.attacker);
    F.SengoSerifuFlg = 1;
    // All three buffers get the same colour, so anything that is not the window shows as that
    // colour.
    U.Display[0].Fill(behind);
    U.Display[1].Fill(behind);
    U.Display[2].Fill(behind);

    // Entering takes ten steps of 45 ms, plays sound 28 once, and records ten distinct screens.
    velmora::MsgSlide2();
    EXPECT_EQ(F.SlideHoukou, c.houkou);
    EXPECT_EQ(F.SengoSerifuFlg, 0);
    EXPECT_EQ(Waits(), std::vector<int>(10, 45));
    EXPECT_EQ(Sounds(), std::vector<int>{28});
    ASSERT_EQ(recorder.frames.size(), 10u);
    const plat::Surface& in = recorder.frames.front().screen;
    if (c.attacker) {
      // The window's right edge comes out at the left of its place.
      EXPECT_TRUE(SameArea(in, 224, 96, U.ChipT, 288, 0, 32, 160));
      EXPECT_TRUE(AllOf(in, 256, 96, 288, 160, behind));
    } else {
      EXPECT_TRUE(SameArea(in, 512, 96, U.ChipT, 0, 0, 32, 160));
      EXPECT_TRUE(AllOf(in, 224, 96, 288, 160, behind));
    }
    EXPECT_TRUE(SameArea(U.Display[0], 224, 96, U.ChipT, 0, 0, 320, 160));
    // The fully shown window is kept, so the exit frames can be compared against it after ChipT
    // changes.
    const plat::Surface window = U.ChipT;

    Mark();
    recorder.frames.clear();
    F.SengoSerifuFlg = 1;
    // Leaving resets the direction to 0 and clears the flag again.
    velmora::MsgSlide3();
    EXPECT_EQ(F.SlideHoukou, 0);
    EXPECT_EQ(F.SengoSerifuFlg, 0);
    EXPECT_EQ(Waits(), std::vector<int>(c.outSteps, 45));
    ASSERT_GE(recorder.frames.size(), 2u);
    // The second recorded screen is the one checked as moved by 32: right for the attacker, left
    // for the defender.
    const plat::Surface& out = recorder.frames[1].screen;
    if (c.attacker) {
      // Moved 32 to the right: its left part now starts at 256.
      EXPECT_TRUE(SameArea(out, 256, 96, window, 0, 0, 288, 160));
      EXPECT_TRUE(AllOf(out, 224, 96, 32, 160, behind));
    } else {
      EXPECT_TRUE(SameArea(out, 224, 96, window, 32, 0, 288, 160));
      EXPECT_TRUE(AllOf(out, 512, 96, 32, 160, behind));
    }
    EXPECT_TRUE(AllOf(U.Display[0], 224, 96, 320, 160, behind)) << "gone at the end";
  }
}

// ---- Indicators ----

struct AllianceMonths : WindowsTest {
  void SetUp() override {
    WindowsTest::SetUp();
    // Lord 2 holds city 4 as his capital and is allied with lord 6 (capital 9) for 12 months;
    // lord 7 (capital 11) is no ally. City 5 is nobody's capital.
    F.KunHonkyo[2] = 4;
    F.KunHonkyo[6] = 9;
    F.KunHonkyo[7] = 11;
    F.Doumei[2][6] = F.Doumei[6][2] = 1;
    F.DoumeiKikan[2][6] = F.DoumeiKikan[6][2] = 12;
    // Only capitals 9 and 11 get positions, so each label's place on the screen is known.
    F.ToshiX[9] = 200;
    F.ToshiY[9] = 300;
    F.ToshiX[11] = 400;
    F.ToshiY[11] = 100;
    // The dark green fill shows any pixel the indicator did not touch.
    U.Display[0].Fill(Rgb(0, 40, 0));
  }
};

TEST_F(AllianceMonths, OverACityThatIsNoCapitalNothingIsDrawn) {
  for (int city : {0, 5, 21}) {
    F.SelToshi = std::uint8_t(city);
    // The generation of display 0 is compared before and after, so the draw call must not change
    // the surface at all.
    const std::uint64_t before = U.Display[0].generation();
    velmora::DmonthHyouji();
    EXPECT_EQ(U.Display[0].generation(), before) << city;
  }
}

TEST_F(AllianceMonths, OverACapitalEachAllyShowsItsMonths) {
  F.SelToshi = 4;
  velmora::DmonthHyouji();
  const plat::Surface& s = U.Display[0];
  // The label for ally 6 is anchored at its capital (200, 300): a white border running from about
  // (196, 269) to (252, 285), filled dark red.
  EXPECT_EQ(s.at(200 - 4, 300 - 31), kWhite);
  EXPECT_EQ(s.at(200 + 52, 300 - 15), kWhite);
  EXPECT_EQ(s.at(200 - 3, 300 - 16), Rgb(128, 0, 0));
  int lettering = 0;
  // Counts the pixels in a 50 × 11 strip inside the label that are not the red fill; more than 20
  // means text was written.
  for (int y = 300 - 27; y < 300 - 16; ++y)
    for (int x = 200; x < 250; ++x) lettering += s.at(x, y) != Rgb(128, 0, 0);
  EXPECT_GT(lettering, 20) << "the months are written";
  EXPECT_TRUE(AllOf(s, 400 - 4, 100 - 31, 57, 17, Rgb(0, 40, 0))) << "not over a non-ally";
}

TEST_F(WindowsTest, TheClockIsNotDrawnAtNight) {
  F.NokoriNichi = 10;
  Pattern(U.Display[1], 3);
  // Phases 1000 to 1099 leave display 1 unchanged.
  for (int phase : {1000, 1050, 1099}) {
    F.YasenPhase = std::int16_t(phase);
    const plat::Surface before = U.Display[1];
    velmora::TimeByouga();
    EXPECT_EQ(U.Display[1].pixels(), before.pixels()) << phase;
  }
}

TEST_F(WindowsTest, TheClockHandTurnsWithTheDayAndTheBarShowsTheDaysLeft) {
  struct Case {
    int phase, tipX, tipY;
  } cases[] = {{100, 320, 30}, {1, 320, 30}, {1100, 320, 30}, {550, 320, 66}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phase);
    F.YasenPhase = std::int16_t(c.phase);
    F.NokoriNichi = 10;
    Pattern(U.Display[1], 4);
    U.Display[2].Fill(Rgb(250, 250, 250));
    velmora::TimeByouga();
    const plat::Surface& d = U.Display[1];
    EXPECT_EQ(d.at(c.tipX, c.tipY), 0u) << "the hand";
    // The clock area is copied back from display 2 before the hand is drawn.
    EXPECT_EQ(d.at(300, 70), Rgb(250, 250, 250)) << "the clock area is restored";
    // The expected value is Pattern's colour for (255, 70) with salt 4.
    EXPECT_EQ(d.at(255, 70), Rgb(255 + 4, 70, 255 + 70 + 4)) << "outside it nothing";
    // With 10 days left the bar is coloured from x 360 to at least 391, and x 393 is background.
    EXPECT_EQ(d.at(360, 56), Rgb(144, 208, 192));
    EXPECT_EQ(d.at(391, 56), Rgb(144, 208, 192)) << "3.6 pixels a day";
    EXPECT_EQ(d.at(393, 56), Rgb(250, 250, 250));
  }
}

TEST_F(WindowsTest, ConfusedAndOverAdvancedLeadersGetTheirMarks) {
  F.KouKun = 2;
  F.ShuKun = 8;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 192; ++x) U.Chip[7].Set(x, y, Rgb(x, y, 9));
  const int attackers[] = {0, 11, 12, 13}, defenders[] = {0, 21, 22, 23};
  for (int slot = 1; slot <= 3; ++slot) {
    // ButaiBu[slot][lord] names the unit in each of the three slots: 11..13 for lord 2, 21..23 for
    // lord 8.
    F.ButaiBu[std::size_t(slot)][2] = std::int16_t(attackers[slot]);
    F.ButaiBu[std::size_t(slot)][8] = std::int16_t(defenders[slot]);
  }
  F.ButaiJoutai[11] = 2;  // attacker slot 1 confused
  F.ButaiJoutai[13] = 1;  // attacker slot 3 normal
  F.ButaiJoutai[12] = 3;  // attacker slot 2 over-advanced
  F.ButaiJoutai[23] = 3;  // defender slot 3 over-advanced
  F.ButaiJoutai[22] = 2;  // defender slot 2 confused
  U.Display[1].Fill(Rgb(1, 1, 1));
  velmora::JoutaiByouga();
  const plat::Surface& d = U.Display[1];
  struct Mark {
    int x, y;
    Pixel topLeft;
  } marks[] = {{128, 384, Rgb(160, 160, 9)}, {112, 320, Rgb(128, 160, 9)},
               {112, 448, Rgb(1, 1, 1)},     {592, 320, Rgb(128, 160, 9)},
               {592, 448, Rgb(160, 160, 9)}, {576, 384, Rgb(1, 1, 1)}};
  for (const Mark& m : marks) {
    EXPECT_EQ(d.at(m.x, m.y), m.topLeft) << m.x << "," << m.y;
    // The pixel 24 across and 23 down from each mark's corner keeps the fill.
    EXPECT_EQ(d.at(m.x + 24, m.y + 23), Rgb(1, 1, 1)) << "24 pixels wide";
  }
}

}  // namespace

// ---- The sortie window ----

namespace {

struct SortieRedraw : WindowsTest {
  void SetUp() override {
    WindowsTest::SetUp();
    F.JunbiKun = 4;
    // Buttons 67..75 are stacked 80 × 24 boxes: button b starts at x 300 + 8(b − 67) and y 20 +
    // 30(b − 67), so button 69 spans (316, 80) to (396, 104).
    for (int b = 67; b <= 75; ++b) {
      U.ComX1[std::size_t(b)] = std::int16_t(300 + 8 * (b - 67));
      U.ComY1[std::size_t(b)] = std::int16_t(20 + 30 * (b - 67));
      U.ComX2[std::size_t(b)] = std::int16_t(U.ComX1[std::size_t(b)] + 80);
      U.ComY2[std::size_t(b)] = std::int16_t(U.ComY1[std::size_t(b)] + 24);
    }
    U.Display[1].Fill(Rgb(1, 1, 1));
    U.Display[2].Fill(Rgb(2, 2, 2));
  }
  // Counts the pixels of display 1 in the rectangle that differ from its fill.
  int Inked(int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += U.Display[1].at(x, y) != Rgb(1, 1, 1);
    return n;
  }
};

TEST_F(SortieRedraw, TheFaceAreaShowsTheTopCandidateOrStaysDark) {
  F.ListTop = 5;
  F.GaitouSuu = 6;
  F.GaitouBu[6] = 0;
  velmora::ResetSWindow(1, 0, 0, 0);
  // The window stands in the work buffer alone, so an empty face is its own dark plate rather
  // than the map behind it.
  EXPECT_TRUE(AllOf(U.Display[1], 144, 144, 96, 112, Rgb(0, 0, 0)));
  EXPECT_EQ(U.Display[1].at(141, 144), Rgb(1, 1, 1));
  EXPECT_EQ(U.Display[1].at(243, 200), Rgb(1, 1, 1));

  F.GaitouBu[6] = 17;
  velmora::ResetSWindow(1, 0, 0, 0);
  // Once entry 6 names general 17, a face is drawn, and its graded frame shows at x 16 × 9 − 5 =
  // 139.
  EXPECT_EQ(U.Display[1].at(16 * 9 - 5, 200), Rgb(42, 32, 26)) << "the face's graded frame";
  F.GaitouSuu = 5;
  velmora::ResetSWindow(1, 0, 0, 0);
  EXPECT_EQ(U.Display[1].at(200, 200), Rgb(0, 0, 0)) << "a stale entry past the list is no candidate";
}

TEST_F(SortieRedraw, SlotButtonsShowTheirGeneralsAndTheChosenOneIsMarked) {
  auto whites = [](int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += U.Display[1].at(x, y) == kWhite;
    return n;
  };
  F.BuName[30] = "関羽";
  // With JunbiKun 4, ButaiBu[2][4] is the general shown on button 69.
  F.ButaiBu[2][4] = 30;  // button 69
  F.SentakuWaku = 71;
  velmora::ResetSWindow(0, 0, 0, 1);
  const int x1 = U.ComX1[69], y1 = U.ComY1[69];
  EXPECT_GT(whites(x1 + 3, y1 + 3, 40, 18), 10) << "the name ends at x1 + 38";
  EXPECT_EQ(whites(U.ComX1[70] + 3, U.ComY1[70] + 3, 74, 18), 0) << "an empty slot shows no name";
  EXPECT_TRUE(AllOf(U.Display[2], 0, 0, 768, 576, Rgb(2, 2, 2))) << "nothing goes to the background";
  const int cx = U.ComX1[71], cy = U.ComY1[71];
  // The chosen button 71 is marked down its left edge: white at x1 + 2, black at + 3, then greys
  // 80 and 60 at + 5 and + 6, and white again at x2 − 2.
  EXPECT_EQ(U.Display[1].at(cx + 2, cy + 10), kWhite);
  EXPECT_EQ(U.Display[1].at(cx + 3, cy + 10), Rgb(0, 0, 0));
  EXPECT_EQ(U.Display[1].at(cx + 5, cy + 10), Rgb(80, 80, 80));
  EXPECT_EQ(U.Display[1].at(cx + 6, cy + 10), Rgb(60, 60, 60));
  EXPECT_EQ(U.Display[1].at(U.ComX2[71] - 2, cy + 10), kWhite);

  // A general taken out of his slot leaves no name behind, and no slot chosen, no mark.
  F.SentakuWaku = 0;
  F.ButaiBu[2][4] = 0;
  velmora::ResetSWindow(0, 0, 0, 1);
  // Both changes are redrawn in one call, so the old name and the old mark have to be painted
  // over.
  EXPECT_EQ(whites(x1 + 3, y1 + 3, 74, 18), 0);
  EXPECT_NE(U.Display[1].at(cx + 2, cy + 10), kWhite);
}

}  // namespace
