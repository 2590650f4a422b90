// The field battle's panels: how many troop figures an army makes and how they are drawn, the
// morale flags, the leaders' plates of a siege, and which parts of the screen an event redraws.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_screen.h"
#include "battle/field_figures.h"
#include "battle/partial_redraw.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "field_battle_fixture.h"
#include "state/form1.h"

namespace {

using velmora::F;
using velmora::FigureSprite;
using velmora::U;

// Gathers the figure numbers of the sprites in drawing order, so a test can compare which figures
// were drawn with one vector.
std::vector<int> Figures(const std::vector<FigureSprite>& sprites) {
  std::vector<int> n;
  for (const FigureSprite& s : sprites) n.push_back(s.figure);
  return n;
}

// With 12300 troops the expected counts are 1, 2 and 300, and 13 figures: twelve full thousands
// plus one small figure for the 300 odd soldiers.
TEST_F(FieldBattleScreen, TroopsMakeOneFigureAThousandWithASmallOneForFewOddSoldiers) {
  velmora::ButaiKa(kou);
  EXPECT_EQ(F.HeiMan[kou], 1);
  EXPECT_EQ(F.HeiSen[kou], 2);
  EXPECT_EQ(F.HeiHasuu[kou], 300);
  EXPECT_EQ(F.HeiKomaSuu[kou], 13);
  EXPECT_EQ(F.HeiTaiSuu[kou], 13);
  const auto behind = velmora::HeisiSprites(kou);
  // Figures 1 to 4 belong to the front line, so the ones behind it run from 5 up to the count of
  // 13.
  EXPECT_EQ(Figures(behind), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
  for (const FigureSprite& s : behind) {
    EXPECT_EQ(s.small, s.figure == 13) << s.figure;
    // Only the last figure is small, and it alone takes its picture from row 32 of the sheet.
    EXPECT_EQ(s.sy, s.figure == 13 ? 32 : 0) << s.figure;
  }
  // A front line of 4000 soldiers: four full figures in the front places.
  const auto front = velmora::SaizenHeiSprites(kou);
  // The 4000 soldiers set by the fixture fill exactly four full figures.
  ASSERT_EQ(Figures(front), (std::vector<int>{1, 2, 3, 4}));
  for (const FigureSprite& s : front) {
    EXPECT_FALSE(s.small);
    // Column 1 of the place tables is the attacker's side, the same side number the next test
    // gives kou.
    EXPECT_EQ(s.x, U.HeiKomaX[std::size_t(s.figure)][1]);
    EXPECT_EQ(s.y, U.HeiKomaY[std::size_t(s.figure)][1]);
  }

  // 500 odd soldiers or more make a full figure.
  Troops(kou, 12600, 4000);
  velmora::ButaiKa(kou);
  EXPECT_FALSE(velmora::HeisiSprites(kou).back().small);

  // When the troops equal the front line, every soldier stands in front and nothing is drawn
  // behind.
  Troops(kou, 4000, 4000);
  velmora::ButaiKa(kou);
  EXPECT_TRUE(velmora::HeisiSprites(kou).empty()) << "no troops behind the front line";
}

// Twenty-five figures are counted, but only figures 5 to 20 are drawn behind the front line, and
// the four outermost (17 to 20) are cut to half width.
TEST_F(FieldBattleScreen, TwentyFiveThousandShowTwentyFiguresTheOutermostColumnHalved) {
  for (int lord : {kou, shu}) {
    Troops(lord, 25000, 4000);
    velmora::ButaiKa(lord);
    EXPECT_EQ(F.HeiKomaSuu[lord], 25);
    const auto behind = velmora::HeisiSprites(lord);
    ASSERT_EQ(behind.size(), 16u) << "figures 5..20";
    // Side 1 is the attacker and 2 the defender, as Troops uses them.
    const int side = lord == kou ? 1 : 2;
    for (const FigureSprite& s : behind) {
      const int x = U.HeiKomaX[std::size_t(s.figure)][std::size_t(side)];
      if (s.figure <= 16) {
        EXPECT_EQ(s.w, 32);
        EXPECT_EQ(s.x, x);
        continue;
      }
      EXPECT_EQ(s.w, 16) << s.figure;
      // The attacker's show their right half at the field's left edge, the defender's their
      // left half at its right edge.
      EXPECT_EQ(s.x, side == 1 ? x + 16 : x) << s.figure;
      EXPECT_EQ(s.sx, side == 1 ? 16 : 64) << s.figure;
      // The half figures stay inside the field's 144-pixel column: x 40 to 184 on the attacker's
      // side, and 584 to 728 (544 further right) on the defender's.
      EXPECT_GE(s.x, side == 1 ? 40 : 584);
      EXPECT_LE(s.x + s.w, side == 1 ? 184 : 728);
    }
  }
}

// 2600 makes three full figures and 2400 makes two full and a small one, so an odd 600 counts as
// full and an odd 400 as small; 499 is one small figure, 0 none, and 5000 stops at four.
TEST_F(FieldBattleScreen, TheFrontLineFollowsTheSoldiersOnScreen) {
  struct Case {
    int soldiers;
    std::vector<bool> small;  // of each figure drawn
  } cases[] = {{2600, {false, false, false}}, {2400, {false, false, true}},
               {499, {true}},  {0, {}}, {5000, {false, false, false, false}}};
  for (const Case& c : cases) {
    // Each case changes only the soldiers on screen before asking for the front line's sprites.
    Troops(kou, 12300, c.soldiers);
    std::vector<bool> small;
    for (const FigureSprite& s : velmora::SaizenHeiSprites(kou)) small.push_back(s.small);
    EXPECT_EQ(small, c.small) << c.soldiers;
  }
}

// Terrains 1 and 2 show the whole 32-pixel figure, 3 cuts both rows to 19, and 4 and 5 give 24
// behind but 22 in front.
TEST_F(FieldBattleScreen, FiguresSinkIntoRiverAndTreesAndShootAsArchers) {
  Troops(kou, 8000, 4000);
  struct Case {
    int terrain, behind, front;
  } cases[] = {{1, 32, 32}, {2, 32, 32}, {3, 19, 19}, {4, 24, 22}, {5, 24, 22}};
  for (const Case& c : cases) {
    F.Chikei[kou] = velmora::i16(c.terrain);
    velmora::ButaiKa(kou);
    EXPECT_EQ(velmora::HeisiSprites(kou).front().h, c.behind) << c.terrain;
    EXPECT_EQ(velmora::SaizenHeiSprites(kou).front().h, c.front) << c.terrain;
  }
  // Orders 5, 31 and 32 draw the front line from row 64 of the sheet, and order 41 from row 0.
  for (int order : {5, 31, 32}) {
    F.Meirei[kou] = velmora::i16(order);
    EXPECT_EQ(velmora::SaizenHeiSprites(kou).front().sy, 64) << order;
  }
  F.Meirei[kou] = 41;
  EXPECT_EQ(velmora::SaizenHeiSprites(kou).front().sy, 0);
}

// Each of the six flag slots is a 16 x 24 box at x = 564 + 24 × slot, so slot 1 is at 588 and slot
// 6 at 708; the number of changed slots must equal the level.
TEST_F(FieldBattleScreen, EachLevelOfMoraleFliesOneFlag) {
  for (int level : {0, 3, 6}) {
    U.Display[1].Fill(kMarker);
    F.ShikiMeter[shu] = velmora::i16(level);
    velmora::PutShikiBata(shu);
    int flags = 0;
    for (int i = 1; i <= 6; ++i) flags += Changed(U.Display[1], 564 + 24 * i, 81, 16, 24);
    EXPECT_EQ(flags, level);
    EXPECT_FALSE(Changed(U.Display[1], 0, 0, 544, 576)) << "the attacker's side is untouched";
  }
}

TEST_F(FieldBattleScreen, BehindItsWallsTheDefenderShowsOnlyItsCityLord) {
  // The ninth slot is given the lord's second general, so the face at (36, 24) has someone to show
  // in both kinds of battle.
  F.ButaiBu[9][shu] = velmora::i16(F.KunBusho[2][shu]);
  struct Face {
    int cx, cy;
  };
  const Face wings[] = {{37, 20}, {37, 28}, {42, 30}}, commander{36, 24};
  for (int kind : {2, 3}) {
    F.SenKeitai = velmora::i16(kind);
    U.Display[2].Fill(kMarker);
    velmora::PutBusho();
    for (const Face& f : wings)
      EXPECT_EQ(Changed(U.Display[2], 16 * f.cx + 8, 16 * f.cy + 8, 48, 48), kind == 2) << kind;
    EXPECT_TRUE(Changed(U.Display[2], 16 * commander.cx + 8, 16 * commander.cy + 8, 48, 48));
    // The attacker keeps his four leaders in both.
    EXPECT_TRUE(Changed(U.Display[2], 16 * 2 + 8, 16 * 30 + 8, 48, 48)) << kind;
  }
}

TEST(FieldBattleRedraws, EachEventRedrawsTheAreasItChanged) {
  using velmora::RedrawAreas;
  // Builds the expected areas by setting only the listed members, so areas({}) is a default
  // RedrawAreas, which the last case expects for codes such as 0 and 999.
  auto areas = [](std::initializer_list<bool RedrawAreas::*> on) {
    RedrawAreas a;
    for (bool RedrawAreas::*m : on) a.*m = true;
    return a;
  };
  struct Case {
    std::vector<int> codes;
    RedrawAreas expected;
  } cases[] = {
      {{1, 102, 106, 115, 117, 514, 515}, areas({&RedrawAreas::y_hata})},
      {{2, 6, 11, 12, 13, 14, 104, 108, 372, 701, 707, 709, 712}, areas({&RedrawAreas::kao})},
      {{3, 105, 373, 702, 703, 704, 713}, areas({&RedrawAreas::y_meter})},
      {{4, 101, 109, 371, 374, 375, 376}, areas({&RedrawAreas::kao, &RedrawAreas::y_meter})},
      {{5}, areas({&RedrawAreas::kao, &RedrawAreas::tokei_ya})},
      {{7}, areas({&RedrawAreas::kao, &RedrawAreas::y_field})},
      {{8, 706, 718}, areas({&RedrawAreas::y_field})},
      {{10}, areas({&RedrawAreas::y_hirou})},
      {{31, 32, 111}, areas({&RedrawAreas::tokei_ya})},
      {{113, 119}, areas({&RedrawAreas::whole})},
      {{0, 9, 41, 42, 103, 700, 705, 999}, areas({})},
  };
  for (const Case& c : cases)
    for (int code : c.codes) EXPECT_EQ(velmora::RedrawAreasOf(code), c.expected) << code;
}

TEST_F(FieldBattleScreen, AnEventShowsOnlyTheAreasItRedrew) {
  // The battle screen is built before any event is redrawn, so each redraw has panels to show.
  velmora::YasenBase();
  velmora::MasuTensou(2, 1, 0, 0, 48, 36);
  velmora::YasenDisplay();
  struct Box {
    int x, y, w, h;
  };
  const Box flags{40, 80, 144, 32}, field{40, 112, 144, 128}, formation{32, 248, 160, 32},
      clock{256, 16, 256, 64}, centre{224, 96, 320, 480};
  struct Case {
    int code;
    std::vector<Box> shown, kept;
  } cases[] = {
      {1, {flags}, {field, formation, clock, centre}},
      {8, {field}, {flags, formation, clock, centre}},
      {3, {formation}, {flags, field, clock, centre}},
      {31, {clock}, {flags, field, formation, centre}},
      {42, {}, {flags, field, formation, clock, centre}},
  };
  // Each panel's box stands on both sides; the clock and the centre once, between them.
  auto bothSides = [](const Box& b) {
    // A box left of x 224 is the attacker's panel, and its twin stands 544 pixels right; the flags
    // at x 40, for example, repeat at 584.
    return b.x >= 224 ? std::vector<Box>{b} : std::vector<Box>{b, {b.x + 544, b.y, b.w, b.h}};
  };
  for (const Case& c : cases) {
    // Refilling with the marker before each event makes any box that changed show what that event
    // put on screen.
    U.Display[0].Fill(kMarker);
    velmora::bubuntekiRY(c.code);
    for (const Box& area : c.shown)
      for (const Box& b : bothSides(area))
        EXPECT_TRUE(Changed(U.Display[0], b.x, b.y, b.w, b.h)) << c.code << " at " << b.x;
    for (const Box& area : c.kept)
      for (const Box& b : bothSides(area))
        EXPECT_FALSE(Changed(U.Display[0], b.x, b.y, b.w, b.h)) << c.code << " at " << b.x;
  }
}

TEST_F(FieldBattleScreen, ASpentFrontLineSlidesTheNextOneInThirtyTwoPixels) {
  for (int lord : {kou, shu}) {
    F.HigaiKun = velmora::u8(lord);
    Mark();
    velmora::HeisiScroll();
    // Nine frames, each waiting 30, for either side.
    EXPECT_EQ(Events(), std::vector<std::string>(9, "w30")) << lord;
    // The last frame shows the whole field as redrawn.
    const int x = lord == kou ? 40 : 584;
    // Sampling every seventh row and every fifth column of the field is enough to catch a frame
    // left unfinished.
    for (int y = 112; y < 240; y += 7)
      for (int i = x; i < x + 144; i += 5)
        ASSERT_EQ(U.Display[0].at(i, y), U.Display[1].at(i, y)) << i << "," << y;
  }
}

}  // namespace
