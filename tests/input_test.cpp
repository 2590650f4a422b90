// The mouse and the keys: what a click selects at the edges of buttons and markers, where a left
// click goes, what the right button cancels, the hover feedback and the two keys.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw/ui.h"
#include "game_fixture.h"
#include "screens/command_buttons.h"
#include "screens/dispatch.h"
#include "screens/hit_test.h"
#include "screens/screen.h"
#include "shell/input.h"
#include "shell/script_targets.h"
#include "state/new_game.h"

namespace {

using velmora::F;
using velmora::U;
using plat::InputEvent;
using plat::MouseButton;

// Each test starts from the fixture's game and then places the city markers and the command button
// rectangles, so the hit tests have something to find; TraceLines and loop come from GameFixture.
struct InputTest : GameFixture {
  void SetUp() override {
    // The base SetUp runs first, and the markers and buttons are placed only after it.
    GameFixture::SetUp();
    velmora::ShokiZahyou();  // the city markers
    velmora::ShokiCommandButtons();
  }

  // Only kind, position and button are set; every other InputEvent field keeps its default.
  static InputEvent Mouse(InputEvent::Kind kind, int x, int y,
                          MouseButton button = MouseButton::Left) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
  }
  // A click is a press followed by a release at the same point with the same button, so the
  // handlers see both events in that order.
  void Click(int x, int y, MouseButton button = MouseButton::Left) {
    velmora::Display_MouseDown(Mouse(InputEvent::Kind::MouseDown, x, y, button));
    velmora::Display_MouseUp(Mouse(InputEvent::Kind::MouseUp, x, y, button));
  }
  // Move always reports the left button, because Mouse defaults to it.
  void Move(int x, int y) { velmora::Display_MouseMove(Mouse(InputEvent::Kind::MouseMove, x, y)); }
  // Only a KeyDown is sent, never a release. Shift and ctrl are the modifiers the G-key test uses
  // to change the amount.
  void Key(int code, bool shift = false, bool ctrl = false) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = code;
    e.shift = shift;
    e.ctrl = ctrl;
    velmora::Form_KeyDown(e);
  }
  // The hit test and the click handlers choose their behaviour from this pair of values; both are
  // narrowed to int16_t.
  void Screen(int mode, int window) {
    F.GameMode = std::int16_t(mode);
    F.WindowState = std::int16_t(window);
  }
  // The sound effects played so far, in order.
  std::vector<int> Sounds() {
    std::vector<int> sounds;
    for (const std::string& line : TraceLines()) {
      // Only trace lines carrying "ev":"sound" count. stoi reads the digits after "n": and stops
      // at the first non-digit, so a following comma or brace is ignored.
      if (line.find("\"ev\":\"sound\"") == std::string::npos) continue;
      const std::size_t at = line.find("\"n\":");
      sounds.push_back(std::stoi(line.substr(at + 4)));
    }
    return sounds;
  }
};

// Each case sets a screen, probes one pixel with GetFlg and checks the command (SelCom) or city
// (SelToshi) it selects, where 0 means nothing. Screens treat edges differently: main command 1
// takes its corner at 560,144 but not 559,144, while the date box, markers and sortie buttons
// exclude their boundary pixels. The why text is printed when a case fails.
TEST_F(InputTest, HitTestsTakeOrLeaveTheEdgesAsEachScreenSays) {
  struct Case {
    int mode, window, x, y;
    int selCom, selToshi;
    const char* why;
  } cases[] = {
      {0, 1000, 560, 144, 1, 0, "main command 1 takes its top-left corner"},
      {0, 1000, 559, 144, 0, 0, "one pixel left of it is the map"},
      {0, 1000, 624, 150, 1, 0, "the edge shared by 1 and 2 goes to the lower number"},
      {0, 1000, 752, 272, 6, 0, "main command 6 takes its bottom-right corner"},
      {0, 1000, 32, 50, 0, 0, "the date box does not take its edge"},
      {0, 1000, 33, 50, 100, 0, "just inside the date box"},
      {0, 1000, 283, 187, 0, 5, "a city marker just inside its corner"},
      {0, 1000, 282, 187, 0, 0, "a marker's own edge is not the city"},
      {0, 1000, 330, 200, 0, 0, "nor its far edge"},
      {0, 1000, 420, 270, 0, 0, "between two markers"},
      {32, 7000, 64, 160, 0, 0, "the sortie window's buttons do not take their edges"},
      {32, 7000, 65, 160, 51, 0, "just inside button 51"},
      {32, 7000, 100, 344, 0, 0, "the line between two sortie rows belongs to neither"},
      {32, 7000, 100, 345, 54, 0, "just below it is row 54"},
      {67, 12000, 128, 230, 0, 0, "the city-lord choice is strict too"},
      {67, 12000, 129, 230, 81, 0, ""},
      {81, 16000, 224, 190, 0, 0, "the options window is strict"},
      {81, 16000, 225, 190, 101, 0, ""},
      {1, 6000, 160, 272, 130, 0, "the title menu takes its edges"},
      {1, 6000, 401, 296, 130, 0, ""},
      {1, 6000, 402, 296, 0, 0, ""},
      {1, 6000, 304, 264, 133, 0, "the new-game line"},
      {1, 6000, 314, 240, 134, 0, "the start button"},
      {17, 14000, 368, 230, 22, 0, "only button 22 is there: its edge shared with 21 is its own"},
      {17, 14000, 300, 230, 0, 0, "button 21 is not tested in this screen"},
      {80, 4000, 240, 240, 29, 0, "the tax report's button"},
      {9, 3000, 176, 208, 17, 0, "a dialog's answers take their edges"},
      {20, 9000, 128, 152, 31, 0, "a list row takes its corner"},
      {20, 9000, 150, 184, 32, 0, "the next row starts one pixel below"},
      {2, 1000, 176, 208, 0, 0, "a screen that listens to no button"},
      {6, 7000, 200, 220, 0, 0, "picking a city: a button over the map counts as the map"},
      {6, 1000, 200, 220, 17, 0, "the same button outside a city choice"},
      {6, 7000, 700, 240, 20, 0, "the choice's cancel button keeps its meaning"},
  };
  // No case resets SelCom or SelToshi, so GetFlg must overwrite both each time; otherwise city 5
  // from an earlier case would leak into later ones.
  for (const Case& c : cases) {
    Screen(c.mode, c.window);
    velmora::GetFlg(c.x, c.y);
    EXPECT_EQ(F.SelCom, c.selCom) << "mode " << c.mode << " at " << c.x << "," << c.y << ": "
                                  << c.why;
    EXPECT_EQ(F.SelToshi, c.selToshi) << "mode " << c.mode << " at " << c.x << "," << c.y
                                      << ": " << c.why;
  }
}

// With window state 20000, each of these modes leaves SelToshi alone under GetFlg. The title
// screen afterwards shows the contrast by clearing it to 0.
TEST_F(InputTest, BattleWindowsKeepTheCityUnderTheMouse) {
  for (int mode : {500, 555, 1000, -260, -250, 666, 35}) {
    Screen(mode, 20000);
    F.SelToshi = 7;
    velmora::GetFlg(300, 300);
    EXPECT_EQ(F.SelToshi, 7) << "mode " << mode;
  }
  Screen(1, 6000);
  F.SelToshi = 7;
  velmora::GetFlg(300, 300);
  EXPECT_EQ(F.SelToshi, 0);
}

// This ties CommandCentre to GetFlg: in every listed mode, each button that CommandCentre gives a
// centre for must be what a click at that centre selects. Buttons it rejects are skipped.
TEST_F(InputTest, EveryButtonACommandCentreNamesIsWhatAClickThereSelects) {
  for (int mode : {0, 1, 9, 17, 20, 32, 67, 80, 81}) {
    Screen(mode, 1000);
    for (int n = 1; n <= 255; ++n) {
      int x = 0, y = 0;
      if (!velmora::CommandCentre(n, x, y)) continue;
      velmora::GetFlg(x, y);
      EXPECT_EQ(F.SelCom, n) << "mode " << mode << " button " << n << " at " << x << "," << y;
    }
  }
  int x = 0, y = 0;
  Screen(0, 1000);
  ASSERT_TRUE(velmora::CommandCentre(1, x, y));
  // 592,176 is 32 pixels in from button 1's corner at 560,144. That fits a 64-pixel square whose
  // right edge, 624, is the edge shared with button 2.
  EXPECT_EQ(x, 592);
  EXPECT_EQ(y, 176);
  EXPECT_FALSE(velmora::CommandCentre(51, x, y)) << "the sortie window is not open";
  EXPECT_FALSE(velmora::CommandCentre(15, x, y)) << "no button 15 on the map";
  Screen(2, 1000);
  EXPECT_FALSE(velmora::CommandCentre(17, x, y)) << "a screen that listens to no button";
}

// City 5's marker has its top-left corner at 282,186, and its centre lies 24 pixels in on each
// axis, at 306,210. Cities 0 and 22 have no centre.
TEST_F(InputTest, CityCentresExistOnlyOnceTheMarkersArePlaced) {
  int x = 0, y = 0;
  ASSERT_TRUE(velmora::CityCentre(5, x, y));
  EXPECT_EQ(x, 282 + 24);
  EXPECT_EQ(y, 186 + 24);
  Screen(0, 1000);
  Click(x, y);
  EXPECT_EQ(F.SelToshi, 5);
  EXPECT_FALSE(velmora::CityCentre(0, x, y));
  EXPECT_FALSE(velmora::CityCentre(22, x, y));
  // Assigning a default Form1 resets the whole game state, after which CityCentre finds no placed
  // marker.
  F = velmora::Form1{};
  EXPECT_FALSE(velmora::CityCentre(5, x, y)) << "before the new game";
}

// An unchanged display generation means nothing was redrawn. An empty sound list means nothing was
// played.
TEST_F(InputTest, AClickBetweenTwoMarkersDoesNothing) {
  Screen(0, 1000);
  const std::uint64_t before = U.Display[0].generation();
  Click(420, 270);
  EXPECT_EQ(F.SelToshi, 0);
  EXPECT_EQ(F.SelCom, 0);
  EXPECT_EQ(F.GameMode, 0);
  EXPECT_EQ(F.WindowState, 1000);
  EXPECT_EQ(U.Display[0].generation(), before);
  EXPECT_TRUE(Sounds().empty());
}

// A right click in these modes must leave the mode, window, save slot and display untouched, and
// play no sound.
TEST_F(InputTest, ARightClickWhereNothingCancelsDoesNothing) {
  for (int mode : {1, 5, 500, 4242}) {
    Screen(mode, 6000);
    F.SaveSlot = 2;
    const std::uint64_t before = U.Display[0].generation();
    Click(200, 280, MouseButton::Right);
    EXPECT_EQ(F.GameMode, mode);
    EXPECT_EQ(F.WindowState, 6000);
    EXPECT_EQ(F.SaveSlot, 2);
    EXPECT_EQ(U.Display[0].generation(), before) << "mode " << mode;
  }
  EXPECT_TRUE(Sounds().empty());
}

// Every case but mode 3 returns to the map at 0/1000. Each cancel plays sound 6 once, so the seven
// cases give seven 6s.
TEST_F(InputTest, TheRightButtonCancelsBackToTheMap) {
  struct Case {
    int mode, window;
    int newMode, newWindow;
  } cases[] = {
      {8, 3000, 0, 1000},  {6, 7000, 0, 1000},  {11, 5000, 0, 1000}, {20, 9000, 0, 1000},
      {73, 1000, 0, 1000}, {81, 16000, 0, 1000},
      {3, 2000, 0, 2000},  // "no" to the lord just picked: the lord choice stays open
  };
  for (const Case& c : cases) {
    Screen(c.mode, c.window);
    // ChipT is shrunk before each click, so the options case can show that its cancel restores
    // 400x224. The other modes' effect on ChipT is not checked.
    U.ChipT.Resize(304, 240);
    Click(10, 10, MouseButton::Right);
    EXPECT_EQ(F.GameMode, c.newMode) << "mode " << c.mode;
    EXPECT_EQ(F.WindowState, c.newWindow) << "mode " << c.mode;
    if (c.mode == 81) {
      EXPECT_EQ(U.ChipT.width(), 400) << "the options window gives ChipT back at its size";
      EXPECT_EQ(U.ChipT.height(), 224);
    }
  }
  EXPECT_EQ(Sounds(), std::vector<int>(7, 6));
}

// In this table, S reads as a window state plus a button number; for example, 7020 pairs window
// 7000 with the war-target cancel button 20. The same S can route in one mode and not in another
// (3020 in mode 8 but not 9). Unknown values such as 22222 and -1 have no handler.
TEST_F(InputTest, LeftClicksFindTheirRowsByWindowButtonAndMode) {
  struct Case {
    int S, mode;
    bool routed;
  } cases[] = {
      {3020, 8, true},    {3020, 9, false},  {5020, 11, true},  {5020, 8, false},
      {7020, 6, true},    {11020, 18, true}, {11020, 19, false}, {9030, 20, true},
      {13030, 70, true},  {13043, 70, true}, {6130, 1, true},   {6133, 1, true},
      {6134, 1, true},    {6130, 0, false},  {1000, 0, true},   {1000, 4, false},
      {9041, 20, true},   {9043, 20, true},  {13042, 70, true}, {22222, 0, false},
      {-1, 0, false},     {22242, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(velmora::ClickHandlerFor(c.S, c.mode) != nullptr, c.routed)
        << "S " << c.S << " in mode " << c.mode;
}

// Button 30 closes the free generals list to the map and plays the same sound 6 as a right-click
// cancel.
TEST_F(InputTest, ClosingTheFreeGeneralsListGoesBackToTheMap) {
  Screen(70, 13000);
  int x = 0, y = 0;
  ASSERT_TRUE(velmora::CommandCentre(30, x, y));
  Click(x, y);
  EXPECT_EQ(F.GameMode, 0);
  EXPECT_EQ(F.WindowState, 1000);
  EXPECT_EQ(Sounds(), std::vector<int>{6});
}

// The same window state with mode 7 instead of 6 makes button 20 do nothing, so the cancel depends
// on the mode, not just the window.
TEST_F(InputTest, TheWarTargetsCancelButtonCancelsOnlyInItsOwnChoice) {
  Screen(6, 7000);
  Click(700, 240);  // button 20
  EXPECT_EQ(F.GameMode, 0);
  EXPECT_EQ(F.WindowState, 1000);
  Screen(7, 7000);  // the war's confirmation: the same button is not a cancel there
  Click(700, 240);
  EXPECT_EQ(F.GameMode, 7);
  EXPECT_EQ(F.WindowState, 7000);
}

// Buttons 130 to 133 select slots 0 to 3, so the slot is the button number minus 130. Each
// selection plays sound 5.
TEST_F(InputTest, TheTitleMenuSelectsASlotOrTheNewGameLine) {
  U.ChipT.Resize(400, 224);
  struct Case {
    int button, slot;
  } cases[] = {{131, 1}, {133, 3}, {130, 0}, {132, 2}};
  for (const Case& c : cases) {
    Screen(1, 6000);
    int x = 0, y = 0;
    ASSERT_TRUE(velmora::CommandCentre(c.button, x, y));
    Click(x, y);
    EXPECT_EQ(F.SaveSlot, c.slot) << "button " << c.button;
  }
  EXPECT_EQ(Sounds(), std::vector<int>(4, 5));
  // From the hit-test table, the title menu's right edge is 401, so x 402 is outside it. The slot
  // stays at 2 from the last case, and no fifth sound plays.
  Click(402, 280);  // beside the menu
  EXPECT_EQ(F.SaveSlot, 2);
  EXPECT_EQ(Sounds().size(), 4u);
}

// BgmOK is set so that quitting also sends the music commands. The trace must show both the stop
// and the close for bgm, in any order.
TEST_F(InputTest, EscapeEndsTheLoopAndClosesTheMusic) {
  F.BgmOK = true;
  Key(plat::key::Escape);
  EXPECT_TRUE(loop.quitting());
  bool stopped = false, closed = false;
  for (const std::string& line : TraceLines()) {
    stopped = stopped || line.find("\"cmd\":\"stop bgm\"") != std::string::npos;
    closed = closed || line.find("\"cmd\":\"close bgm\"") != std::string::npos;
  }
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(closed);
}

// A plain G adds 100, G with shift adds 1000 and G with ctrl adds 10000, all to KunKane[MyKun]. It
// works on windows 1000 and 11000, and on 9000 only when SelKun is the player's own 3; the title
// (6000) and window 14000 ignore it. The sum clamps: kMax-50 plus 10000 gives kMax.
TEST_F(InputTest, TheGKeyAddsGoldOnThePlayersScreensAndStopsAtTheLargestSum) {
  constexpr std::int32_t kMax = INT32_MAX;
  struct Case {
    int window, selKun;
    bool shift, ctrl;
    std::int32_t gold, expected;
  } cases[] = {
      {1000, 0, false, false, 500, 600},
      {1000, 0, true, false, 500, 1500},
      {1000, 0, false, true, 500, 10500},
      {11000, 0, false, false, 0, 100},
      {9000, 3, false, false, 500, 600},  // one of his own cities
      {9000, 4, false, false, 500, 500},  // someone else's city
      {6000, 0, false, false, 500, 500},  // the title
      {14000, 0, false, false, 500, 500},
      {1000, 0, false, true, kMax - 50, kMax},
      {1000, 0, false, false, kMax, kMax},
  };
  F.MyKun = 3;
  int added = 0;
  for (const Case& c : cases) {
    Screen(0, c.window);
    F.SelKun = std::uint8_t(c.selKun);
    F.KunKane[3] = c.gold;
    Key(plat::key::G, c.shift, c.ctrl);
    EXPECT_EQ(F.KunKane[3], c.expected) << "window " << c.window << " from " << c.gold;
    // This counts the cases expected to play sound 38. The last case counts too: the sound plays
    // even when the gold is already at INT32_MAX and does not change.
    if (c.window != 6000 && c.window != 14000 && c.selKun != 4) ++added;
  }
  EXPECT_EQ(Sounds(), std::vector<int>(std::size_t(added), 38));
}

// Each move sets SelCom and SelToshi as the hit test would, and MaeSelCom and MaeSelToshi keep the
// previous step's pair. For example, moving from command 1 onto 6 leaves MaeSelCom at 1, and
// moving off city 5 leaves MaeSelToshi at 5. MouseX and MouseY follow every move.
TEST_F(InputTest, HoverFollowsTheMouseOverButtonsAndCities) {
  Screen(0, 1000);
  F.ToshiKun[5] = 2;
  struct Step {
    int x, y;
    int selCom, selToshi, maeSelCom, maeSelToshi;
  } steps[] = {
      {600, 160, 1, 0, 0, 0},   // onto main command 1
      {700, 250, 6, 0, 1, 0},   // onto 6
      {300, 200, 0, 5, 6, 0},   // onto city 5
      {420, 270, 0, 0, 0, 5},   // off between the markers
      {33, 50, 100, 0, 0, 0},   // the date box
  };
  for (const Step& s : steps) {
    Move(s.x, s.y);
    EXPECT_EQ(F.SelCom, s.selCom) << s.x << "," << s.y;
    EXPECT_EQ(F.SelToshi, s.selToshi) << s.x << "," << s.y;
    EXPECT_EQ(U.MaeSelCom, s.maeSelCom) << s.x << "," << s.y;
    EXPECT_EQ(U.MaeSelToshi, s.maeSelToshi) << s.x << "," << s.y;
    EXPECT_EQ(U.MouseX, s.x);
    EXPECT_EQ(U.MouseY, s.y);
  }
  // Picking a war target, the panel's buttons under the mouse count as the map.
  Screen(6, 7000);
  Move(200, 220);
  EXPECT_EQ(F.SelCom, 0);
}

// The name is found through ToshiKun[5] giving 2, then KunBu[2] giving 9, then BuName[9]. The
// search covers the 12 rows above the marker's top at 186, from x 282 to 311, looking for a white
// pixel.
TEST_F(InputTest, HoveringACityDrawsItsOwnersNameOnceOnTheScreen) {
  Screen(0, 1000);
  F.ToshiKun[5] = 2;
  F.KunBu[2] = 9;
  F.BuName[9] = "曹操";
  Move(300, 200);
  const plat::Surface shown = U.Display[0];
  // The name stands above the marker, white over black.
  bool white = false;
  for (int y = 186 - 12; y < 186; ++y)
    for (int x = 282; x < 282 + 30; ++x) white = white || shown.at(x, y) == 0xFFFFFF;
  EXPECT_TRUE(white);
  const std::uint64_t drawn = U.Display[0].generation();
  // One pixel further on is still city 5, so the display generation must not advance.
  Move(301, 200);  // still the same city: nothing is drawn again
  EXPECT_EQ(U.Display[0].generation(), drawn);
}

// Two candidates are listed from the top (GaitouSuu 2, ListTop 0). Rows 53 and 54 play sound 4
// when first entered; row 55 has no candidate and plays nothing.
TEST_F(InputTest, HoveringSortieRowsSoundsOnlyForANewRowWithACandidate) {
  Screen(32, 7000);
  F.GaitouSuu = 2;
  F.ListTop = 0;
  F.GaitouBu[1] = 1;
  F.GaitouBu[2] = 2;
  // CommandCentre's result is ignored here; the sortie screen in mode 32 is expected to place rows
  // 53 to 55.
  const auto centre = [](int n) {
    int x = 0, y = 0;
    velmora::CommandCentre(n, x, y);
    return std::pair{x, y};
  };
  auto [x53, y53] = centre(53);
  auto [x54, y54] = centre(54);
  auto [x55, y55] = centre(55);
  Move(x53, y53);  // a candidate: sound
  Move(x53, y53 + 1);  // the same row: nothing more
  Move(x54, y54);  // the second candidate: sound
  Move(x55, y55);  // no third candidate
  // The row without a candidate is still selected; only the sound depends on having a candidate.
  EXPECT_EQ(F.SelCom, 55);
  Move(10, 10);
  EXPECT_EQ(F.SelCom, 0);
  EXPECT_EQ(Sounds(), (std::vector<int>{4, 4}));
}

// A plain test with no fixture: it places the buttons itself and reads velmora::U. Series step
// evenly: 31 at y 152 and 40 at y 440 are 9 steps of 32, 53 to 57 are 4 steps of 32, and 123 at
// 364 to 129 at 652 are 6 steps of 48.
TEST(CommandButtons, ButtonsInSeriesStepEvenly) {
  velmora::ShokiCommandButtons();
  const struct {
    int n, x1, y1, x2, y2;
  } cases[] = {{31, 128, 152, 208, 183}, {40, 128, 440, 208, 471}, {53, 80, 312, 144, 344},
               {57, 80, 440, 144, 472},  {84, 128, 312, 192, 344}, {110, 440, 184, 464, 207},
               {111, 224, 216, 248, 240}, {129, 112, 652, 368, 676}, {123, 112, 364, 368, 388}};
  for (const auto& c : cases) {
    EXPECT_EQ(velmora::U.ComX1[c.n], c.x1) << c.n;
    EXPECT_EQ(velmora::U.ComY1[c.n], c.y1) << c.n;
    EXPECT_EQ(velmora::U.ComX2[c.n], c.x2) << c.n;
    EXPECT_EQ(velmora::U.ComY2[c.n], c.y2) << c.n;
  }
  // Every button that has a place has a proper rectangle.
  for (int n = 1; n <= 200; ++n) {
    // A right edge of 0 marks a button with no place. Every placed button in 1 to 200 needs x1 <
    // x2 and y1 < y2.
    if (velmora::U.ComX2[n] == 0) continue;
    EXPECT_LT(velmora::U.ComX1[n], velmora::U.ComX2[n]) << n;
    EXPECT_LT(velmora::U.ComY1[n], velmora::U.ComY2[n]) << n;
  }
}

}  // namespace
