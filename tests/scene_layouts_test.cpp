// The recurring layouts of the scenes and their opening animations: where each window lands and
// what marks it, how many 20 ms steps each animation takes and which rows its first and last
// steps show, the caption card's sequence, and the space key cutting every wait short.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "draw/ui.h"
#include "game_fixture.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "screens/command_buttons.h"
#include "state/new_game.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using velmora::F;
using velmora::U;

constexpr Pixel kGround = Rgb(10, 200, 30);
constexpr Pixel kBlack = Rgb(0, 0, 0);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kStripes = Rgb(79, 79, 143);
constexpr Pixel kGold = Rgb(255, 208, 143);
constexpr Pixel kOrange = Rgb(255, 166, 90);
constexpr Pixel kButtonGold = Rgb(201, 162, 74);  // the bevel of an answer button

// Every pixel of the tile sheet names its own place, so a frame cell tells which tile it is.
// A cell is read a little inside its corner, past the buttons and plates that touch it.
Pixel Tile(int t, int in = 12) { return Rgb(16 * (t % 12) + in, 16 * (t / 12) + in, 7); }
// Every pixel of the work buffer names its place too, so a copy shows where it came from.
Pixel Work(int x, int y) { return Rgb(x % 256, y % 256, 100 + 4 * (x / 256) + y / 256); }

// Keeps the screen as it stood after every change, one picture per animation step.
struct StepRecorder : velmora::GameHooks {
  mutable std::vector<plat::Surface> steps;
  mutable std::uint64_t seen = 0;
  const plat::Surface& Screen() const override {
    const plat::Surface& s = velmora::GameHooks::Screen();
    if (s.generation() != seen) {
      seen = s.generation();
      steps.push_back(s);
    }
    return s;
  }
};

struct SceneLayoutsTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    loop.SetHooks(&recorder);
    velmora::ShokiZahyou();
    velmora::ShokiCommandButtons();
    U.Chip[0].Resize(192, 192);
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x) U.Chip[0].Set(x, y, Rgb(x, y, 7));
    U.Display[0].Fill(kGround);
    for (int y = 0; y < 576; ++y)
      for (int x = 0; x < 768; ++x) U.Display[1].Set(x, y, Work(x, y));
    Mark();
  }

  void Mark() {
    mark_ = TraceLines().size();
    recorder.steps.clear();
    recorder.seen = U.Display[0].generation();
  }
  // The waits and sounds since the mark, in order: "w20", "s19", ...
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    const std::vector<std::string> lines = TraceLines();
    for (std::size_t i = mark_; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      auto value = [&](const char* key) {
        const std::size_t at = line.find(key);
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + std::string(key).size()));
      };
      if (line.find("\"ev\":\"wait\"") != std::string::npos)
        events.push_back("w" + std::to_string(value("\"ms\":")));
      else if (line.find("\"ev\":\"sound\"") != std::string::npos)
        events.push_back("s" + std::to_string(value("\"n\":")));
    }
    return events;
  }

  static Pixel Cell(int cx, int cy, int in = 12) {
    return U.Display[1].at(16 * cx + in, 16 * cy + in);
  }

  StepRecorder recorder;
  std::size_t mark_ = 0;
};

// A rectangle of the screen at (x, y) that shows the work buffer's rectangle from (sx, sy).
struct Shown {
  int x, y, w, h, sx, sy;
};

// The screen shows exactly the rectangle, and the ground all around it.
::testing::AssertionResult ShowsOnly(const plat::Surface& s, const Shown& r) {
  for (int y = r.y - 1; y <= r.y + r.h; ++y)
    for (int x = r.x - 1; x <= r.x + r.w; ++x) {
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const Pixel want = inside ? Work(r.sx + x - r.x, r.sy + y - r.y) : kGround;
      if (s.at(x, y) != want)
        return ::testing::AssertionFailure() << "at (" << x << "," << y << ")"
                                             << (inside ? " inside" : " outside");
    }
  return ::testing::AssertionSuccess();
}

// ---- Opening animations ----

TEST_F(SceneLayoutsTest, EachAnimationTakesItsStepsAndShowsItsRows) {
  struct Case {
    const char* name;
    std::function<void()> run;
    int steps;
    Shown first, last;
  } cases[] = {
      {"rise", [] { velmora::RiseAnimation(); }, 9, {80, 256, 400, 16, 80, 128},
       {80, 128, 400, 144, 80, 128}},
      {"low rise", [] { velmora::RiseAnimation(176); }, 9, {80, 304, 400, 16, 80, 176},
       {80, 176, 400, 144, 80, 176}},
      {"panel rise", velmora::PanelRiseAnimation, 12, {200, 296, 160, 0, 200, 120},
       {200, 120, 160, 176, 200, 120}},
      {"unroll", velmora::UnrollAnimation, 7, {160, 128, 240, 6, 160, 164},
       {160, 128, 240, 42, 160, 128}},
      {"lift", velmora::LiftAnimation, 10, {160, 264, 240, 8, 160, 192},
       {160, 192, 240, 80, 160, 192}},
      {"widen", [] { velmora::WidenAnimation(); }, 8, {265, 192, 31, 80, 265, 192},
       {160, 192, 241, 80, 160, 192}},
      {"widen, sortie rows", [] { velmora::WidenAnimation(176, 255); }, 8,
       {265, 176, 31, 80, 265, 176}, {160, 176, 241, 80, 160, 176}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    U.Display[0].Fill(kGround);
    Mark();
    const std::uint64_t start = loop.Now();
    c.run();
    EXPECT_EQ(Events(), std::vector<std::string>(std::size_t(c.steps), "w20"));
    EXPECT_GT(loop.Now() - start, std::uint64_t(20 * c.steps));
    // The panel's first step shows no row yet, so it leaves the screen as it was.
    const std::size_t frames = recorder.steps.size();
    ASSERT_EQ(frames, std::size_t(c.first.h == 0 ? c.steps - 1 : c.steps));
    if (c.first.h > 0) {
      EXPECT_TRUE(ShowsOnly(recorder.steps.front(), c.first));
    }
    EXPECT_TRUE(ShowsOnly(recorder.steps.back(), c.last));
  }
}

TEST_F(SceneLayoutsTest, HoldingSpaceCutsEveryWaitShort) {
  backend.SetSpaceHeld(true);
  const std::uint64_t start = loop.Now();
  velmora::RiseAnimation();
  velmora::PanelRiseAnimation();
  velmora::UnrollAnimation();
  velmora::LiftAnimation();
  velmora::WidenAnimation();
  velmora::CaptionCard("同盟締結");
  EXPECT_EQ(loop.Now(), start);
  // The steps are all still drawn: only the pauses between them go.
  EXPECT_EQ(Events().size(), std::size_t(9 + 12 + 7 + 10 + 8 + 8 + 1 + 16 + 1 + 20 + 1));
}

// ---- The caption card ----

// The highest row of the plate on which the caption shows, or -1.
int CaptionTop(const plat::Surface& s, Pixel* brightest = nullptr) {
  int top = -1;
  Pixel most = 0;
  for (int y = 202; y <= 262; ++y)
    for (int x = 170; x <= 390; ++x) {
      const Pixel p = s.at(x, y);
      if (p == kBlack) continue;
      if (top < 0) top = y;
      if (p > most) most = p;
    }
  if (brightest) *brightest = most;
  return top;
}

TEST_F(SceneLayoutsTest, TheCaptionCardWidensRisesFadesAndPauses) {
  velmora::CaptionCard("同盟締結");
  std::vector<std::string> want(8, "w20");
  want.push_back("s19");
  want.insert(want.end(), 16, "w20");
  want.push_back("w700");
  want.insert(want.end(), 20, "w20");
  want.push_back("w300");
  EXPECT_EQ(Events(), want);

  // The plate, opened by the widening, is black with the window around it.
  ASSERT_EQ(recorder.steps.size(), 8u + 16u + 20u);
  const plat::Surface& opened = recorder.steps[7];
  EXPECT_EQ(opened.at(170, 202), kBlack);
  EXPECT_EQ(opened.at(390, 262), kBlack);
  EXPECT_EQ(opened.at(160, 192), Tile(4, 0));

  // The caption rises 30 pixels in all: 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0.
  const int first = CaptionTop(recorder.steps[8]);
  const int risen = CaptionTop(recorder.steps[8 + 15]);
  ASSERT_GE(first, 0);
  ASSERT_GE(risen, 0);
  EXPECT_EQ(CaptionTop(recorder.steps[8 + 12]), risen);
  EXPECT_EQ(CaptionTop(recorder.steps[8 + 1]) - risen, 30 - 8);
  EXPECT_EQ(first - CaptionTop(recorder.steps[8 + 1]), 4);

  // The fade draws the caption in ever darker grey on a fresh plate: 249 first, 135 last.
  Pixel brightest = 0;
  CaptionTop(recorder.steps[8 + 16], &brightest);
  EXPECT_EQ(brightest, Rgb(249, 249, 249));
  CaptionTop(recorder.steps.back(), &brightest);
  EXPECT_EQ(brightest, Rgb(135, 135, 135));
  EXPECT_EQ(CaptionTop(recorder.steps.back()), risen);
}

// ---- Layouts ----

// A text routine that leaves a mark, so a test sees that it ran and where the copy took it.
struct MarkText {
  int x, y;
  bool* ran;
  void operator()() const {
    *ran = true;
    U.Display[1].Set(x, y, Rgb(1, 2, 3));
  }
};

TEST_F(SceneLayoutsTest, MessageAndQuestionStandOnTheirCellsAndCopyTheirText) {
  struct Case {
    const char* name;
    void (*layout)(velmora::Cells, const velmora::SceneText&);
    int top, bottom;
    bool buttons;
  } cases[] = {{"M", velmora::LayoutM, 12, 16, false}, {"Q", velmora::LayoutQ, 9, 15, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    U.Display[0].Fill(kGround);
    bool ran = false;
    c.layout({9, 8, 26, 18}, MarkText{200, 200, &ran});
    EXPECT_TRUE(ran);
    EXPECT_EQ(Cell(10, c.top), Tile(4));
    EXPECT_EQ(Cell(24, c.top), Tile(5));
    EXPECT_EQ(Cell(10, c.bottom), Tile(16));
    EXPECT_EQ(Cell(24, c.bottom), Tile(17));
    EXPECT_EQ(Cell(9, c.top), Work(156, 16 * c.top + 12)) << "nothing drawn left of the window";
    // The yes and no buttons at their command places.
    EXPECT_EQ(U.Display[1].at(178, 210) == kButtonGold, c.buttons);
    EXPECT_EQ(U.Display[1].at(290, 210) == kButtonGold, c.buttons);
    // The copy takes the window with its text to the screen, and nothing beyond its cells.
    EXPECT_EQ(U.Display[0].at(200, 200), Rgb(1, 2, 3));
    EXPECT_EQ(U.Display[0].at(160, 192), U.Display[1].at(160, 192));
    EXPECT_EQ(U.Display[0].at(143, 200), kGround);
    EXPECT_EQ(U.Display[0].at(200, 127), kGround);
  }
}

TEST_F(SceneLayoutsTest, BlackPlateAndStripAreDrawnButNotShown) {
  bool ran = false;
  velmora::LayoutB(MarkText{250, 230, &ran});
  EXPECT_TRUE(ran);
  EXPECT_EQ(Cell(10, 12, 2), Tile(4, 2));
  EXPECT_EQ(Cell(24, 16), Tile(17));
  const plat::Surface& d = U.Display[1];
  EXPECT_EQ(d.at(170, 202), kBlack);
  EXPECT_EQ(d.at(390, 262), kBlack);
  EXPECT_NE(d.at(169, 202), kBlack);
  EXPECT_NE(d.at(391, 262), kBlack);
  EXPECT_NE(d.at(170, 263), kBlack);

  ran = false;
  velmora::LayoutS(MarkText{250, 150, &ran});
  EXPECT_TRUE(ran);
  EXPECT_EQ(d.at(160, 128), kBlack);
  EXPECT_EQ(d.at(400, 170), kBlack);
  EXPECT_EQ(d.at(162, 130), kWhite);
  EXPECT_EQ(d.at(398, 168), kWhite);
  EXPECT_EQ(d.at(163, 131), kBlack);
  EXPECT_EQ(d.at(159, 128), Work(159, 128)) << "the strip lies on the map, with no frame";
  EXPECT_EQ(d.at(401, 171), Work(401, 171));
  // The animations show these two.
  EXPECT_EQ(U.Display[0].at(170, 202), kGround);
}

TEST_F(SceneLayoutsTest, FaceWindowsCarryStripesOutlineFaceAndButtonRow) {
  struct Case {
    const char* name;
    bool low;
    Pixel stripes;
  } cases[] = {{"F", false, kStripes}, {"F, red", false, Rgb(226, 78, 60)}, {"F2", true, kStripes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int y = 0; y < 576; ++y)
      for (int x = 0; x < 768; ++x) U.Display[1].Set(x, y, Work(x, y));
    // Another screen had moved the answer buttons away.
    for (int n : {21, 22}) U.ComX1[std::size_t(n)] = U.ComY1[std::size_t(n)] = 1;
    bool ran = false;
    const int drop = c.low ? 48 : 0, cellDrop = drop / 16;
    if (c.low)
      velmora::LayoutF2(10, {21, 22}, MarkText{300, 300, &ran});
    else
      velmora::LayoutF(10, {21, 22}, MarkText{300, 300, &ran}, c.stripes);
    EXPECT_TRUE(ran);
    const plat::Surface& d = U.Display[1];
    EXPECT_EQ(Cell(5, 8 + cellDrop), Tile(4));
    EXPECT_EQ(Cell(29, 16 + cellDrop), Tile(17));
    // Stripes every other row from 163, the last pixel of each line left out.
    EXPECT_EQ(d.at(200, 163 + drop), c.stripes);
    EXPECT_EQ(d.at(462, 223 + drop), c.stripes);
    EXPECT_NE(d.at(463, 163 + drop), c.stripes);
    EXPECT_NE(d.at(200, 164 + drop), c.stripes);
    EXPECT_NE(d.at(200, 225 + drop), c.stripes);
    EXPECT_EQ(d.at(202, 165 + drop), kGold);
    EXPECT_EQ(d.at(461, 221 + drop), kGold);
    EXPECT_EQ(d.at(300, 221 + drop), kGold);
    // The face, framed in black, at cell (6, 9) or (6, 12).
    EXPECT_EQ(d.at(97, 145 + drop), kBlack);
    EXPECT_EQ(d.at(188, 254 + drop), kBlack);
    EXPECT_NE(d.at(96, 144 + drop), kBlack) << "the face's frame starts a pixel into its cell";
    // The answer buttons on this window's row.
    for (const auto& [n, x1] : {std::pair{21, 272}, std::pair{22, 368}}) {
      const std::size_t i = std::size_t(n);
      EXPECT_EQ(U.ComX1[i], x1);
      EXPECT_EQ(U.ComY1[i], 224 + drop);
      EXPECT_EQ(U.ComX2[i], x1 + 96);
      EXPECT_EQ(U.ComY2[i], 256 + drop);
      EXPECT_EQ(d.at(x1 + 2, 226 + drop), kButtonGold);
    }
    EXPECT_EQ(d.at(300, 300), Rgb(1, 2, 3)) << "the text comes after the buttons";
  }
}

TEST_F(SceneLayoutsTest, ActionPanelKeepsTheMapAndFramesThePicture) {
  U.Display[2].Fill(Rgb(50, 60, 70));
  U.HChip.Resize(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) U.HChip.Set(x, y, Rgb(x, y, 33));
  U.ChipT.Resize(304, 240);  // as the title leaves it
  bool ran = false;
  velmora::LayoutP(MarkText{279, 260, &ran});
  EXPECT_TRUE(ran);
  const plat::Surface& d = U.Display[1];
  // The right panel comes back from the background.
  EXPECT_EQ(d.at(550, 150), Rgb(50, 60, 70));
  EXPECT_EQ(d.at(550, 143), Work(550, 143));
  // The map under the dialog area, kept before the window was drawn, and shown on the screen.
  ASSERT_GE(U.ChipT.width(), 400);
  ASSERT_GE(U.ChipT.height(), 224);
  EXPECT_EQ(U.ChipT.at(0, 0), Work(80, 96));
  EXPECT_EQ(U.ChipT.at(399, 223), Work(479, 319));
  EXPECT_EQ(U.Display[0].at(250, 200), Work(250, 200));
  EXPECT_EQ(U.Display[0].at(550, 150), Rgb(50, 60, 70));
  // The window and its orange stripes, black outlines, picture plate and label plate.
  EXPECT_EQ(Cell(12, 7, 2), Tile(4, 2));
  EXPECT_EQ(Cell(22, 18), Tile(17));
  EXPECT_EQ(d.at(200, 120), kOrange);
  EXPECT_EQ(d.at(359, 296), kOrange);
  EXPECT_NE(d.at(200, 121), kOrange);
  EXPECT_EQ(d.at(203, 123), kBlack);
  EXPECT_EQ(d.at(356, 293), kBlack);
  EXPECT_EQ(d.at(205, 126), kOrange);
  EXPECT_EQ(d.at(215, 135), kBlack);
  EXPECT_EQ(d.at(218, 138), Rgb(0, 0, 33));
  EXPECT_EQ(d.at(340, 229), Rgb(122, 91, 33));
  EXPECT_EQ(d.at(341, 229), kBlack);
  EXPECT_EQ(d.at(219, 246), kBlack);
  EXPECT_EQ(d.at(220, 247), kGold);
  EXPECT_EQ(d.at(222, 249), kStripes);
  EXPECT_EQ(d.at(279, 260), Rgb(1, 2, 3));
  EXPECT_EQ(U.Display[0].at(200, 120), Work(200, 120)) << "the panel rise shows the window";
}

}  // namespace
