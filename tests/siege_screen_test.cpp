// The siege screen: the gate as high as the wall stands, the garrison's figures, the commands
// crossed out, and the action animation with its arrows that fall on from one day to the next.
// The screen and a frame of each action are kept beside the built game for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/siege_pieces.h"
#include "battle/siege_screen.h"
#include "battle/siege_view.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/image_io.h"
#include "platform/text.h"
#include "scenes/aftermath_scenes.h"
#include "battle/siege_scenes.h"
#include "screen_recorder.h"
#include "shell/program.h"
#include "state/form1.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using plat::Surface;
using velmora::F;
using velmora::SV;
using velmora::U;

constexpr Pixel kMagenta = Rgb(255, 0, 255);

struct SiegeScreen : RecordedScenes {
  int city = 0, shu = 0;

  void SetUp() override {
    RecordedScenes::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    U.Chip[0] = U.Chip[9];
    // The siege commands' rectangles, as the battle's layout puts them.
    for (int i = 221; i <= 225; ++i) velmora::SetCommand(i, 224 + 64 * (i - 221), 496, 288 + 64 * (i - 221), 560);
    // The player's first lord besieges the first city of another lord, from the scenario.
    F.MyKun = 1;
    for (int c = 1; c <= velmora::kToshiLast && city == 0; ++c)
      if (F.ToshiKun[c] > 1) city = c;
    ASSERT_NE(city, 0);
    shu = F.ToshiKun[city];
    F.SelTo = velmora::u8(city);
    F.SenKeitai = 3;
    F.NokoriNichi = 24;
    F.ToshiJouheki[city] = 300;
    Sides(1, shu);
  }

  // The attacker's army of four generals against the defender's castle lord (his second
  // general), each side's troops, front line and morale.
  static void Sides(int kou, int def) {
    F.KouKun = velmora::u8(kou);
    F.ShuKun = velmora::u8(def);
    F.ButaiBu = {};
    for (int slot = 1; slot <= 4; ++slot) F.ButaiBu[slot][kou] = F.KunBusho[slot][kou];
    F.ButaiBu[9][def] = F.KunBusho[2][def];
    F.ShutsuHei[kou] = F.HyoujiHei[1] = 23500;
    F.GamenHei[kou] = 4000;
    F.ShutsuHei[def] = F.HyoujiHei[2] = 6300;
    F.GamenHei[def] = 1000;
    F.ShikiMeter[kou] = 5;
    F.ShikiMeter[def] = 3;
  }


  // Pixels of the rectangle that differ from the magenta the work buffer was filled with.
  static int Drawn(int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += U.Display[1].at(i, j) != kMagenta;
    return n;
  }
  // Whether the work buffer shows the background over the rectangle.
  static bool AsBackground(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i)
        if (U.Display[1].at(i, j) != U.Display[2].at(i, j)) return false;
    return true;
  }
  // The white pixels of a silhouette on a sheet: what a masked sprite changes.
  static int Opaque(const Surface& sheet, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) n += sheet.at(i, j) != 0;
    return n;
  }
};

TEST_F(SiegeScreen, TheGateStandsAsHighAsAThirdOfTheWall) {
  struct Case {
    int wall, height;
  } cases[] = {{1000, 128}, {384, 128}, {383, 127}, {300, 100}, {5, 1}, {2, 0}, {0, 0}};
  velmora::JoumonBase();
  Surface whole;
  for (const Case& c : cases) {
    F.ToshiJouheki[city] = velmora::i16(c.wall);
    U.Display[1].Fill(kMagenta);
    velmora::PutJoumon();
    const int top = 448 - c.height;
    EXPECT_EQ(Drawn(0, 0, 768, top) + Drawn(0, 448, 768, 128) + Drawn(0, top, 320, c.height) +
                  Drawn(448, top, 320, c.height),
              0)
        << "wall " << c.wall << ": drawn outside the gate's " << c.height << " rows";
    if (c.height == 0) continue;
    if (whole.empty()) {
      whole = U.Display[1];
      continue;
    }
    // The gate sinks: its top rows stand on the ground, the rest is gone.
    for (int y = 0; y < c.height; ++y)
      for (int x = 320; x < 448; ++x)
        ASSERT_EQ(U.Display[1].at(x, top + y), whole.at(x, 320 + y))
            << "wall " << c.wall << " at (" << x << ", " << top + y << ")";
  }
  // The gate is masked: what stands round its roof still shows through.
  int through = 0;
  for (int y = 320; y < 448; ++y)
    for (int x = 320; x < 448; ++x) through += whole.at(x, y) == kMagenta;
  EXPECT_GT(through, 0);
}

TEST_F(SiegeScreen, TheGarrisonShowsOneFigureForEvery250MenAndAtMostTwenty) {
  // Per slot 1..20: '.' nothing, 'F' a full figure, 's' a small one, 'h' a full one half wide.
  struct Case {
    int troops, front;
    const char* slots;
  } cases[] = {
      {1000, 1000, "FFFF................"},
      {860, 860, "FFFs................"},
      {130, 130, "F..................."},
      {124, 124, "s..................."},
      {0, 0, "...................."},
      {2550, 1000, "FFFFFFFFFFs........."},
      {2650, 1000, "FFFFFFFFFFF........."},
      {30000, 1000, "FFFFFFFFFFFFFFFFhhhh"},
      // A garrison of 25,000 is a hundred figures, not one.
      {25000, 1000, "FFFFFFFFFFFFFFFFhhhh"},
  };
  const int full = Opaque(U.Chip[4], 160, 64, 32, 32), small = Opaque(U.Chip[4], 160, 96, 32, 32);
  ASSERT_GT(full, small);
  for (const Case& c : cases) {
    F.HyoujiHei[2] = c.troops;
    F.GamenHei[shu] = velmora::i16(c.front);
    U.Display[1].Fill(kMagenta);
    velmora::ButaiKaSiroHei();
    velmora::PutSiroHeisi();
    velmora::PutSaizenSiroHei();
    for (int i = 1; i <= 20; ++i) {
      const int x = velmora::FigureSlotX(2, i), y = velmora::FigureSlotY(i);
      const int left = Drawn(x, y, 16, 32), right = Drawn(x + 16, y, 16, 32);
      const char seen = left + right == 0                    ? '.'
                        : left + right == full              ? 'F'
                        : left + right == small             ? 's'
                        : right == 0 && left > 0 && i > 16 ? 'h'
                                                             : '?';
      EXPECT_EQ(seen, c.slots[i - 1]) << c.troops << " men, front " << c.front << ", slot " << i;
    }
  }
}

TEST_F(SiegeScreen, OnlyTheAttackingPlayerMayCommandAndCallForSurrenderOncePerKind) {
  struct Case {
    int kou, kankoku, keitai;
    const char* enabled;  // 221..225
  } cases[] = {
      {1, 0, 3, "11111"}, {1, 3, 3, "11101"}, {1, 1, 3, "11111"}, {2, 0, 1, "00000"}, {2, 1, 1, "00000"},
  };
  velmora::SiegeBuiltScene();
  for (const Case& c : cases) {
    F.KouKun = velmora::u8(c.kou);
    F.KankokuZumi = velmora::u8(c.kankoku);
    F.SenKeitai = velmora::i16(c.keitai);
    velmora::KJcomFuka();
    for (int i = 221; i <= 225; ++i) {
      const bool on = c.enabled[i - 221] == '1';
      EXPECT_EQ(F.KJcomOK[i], on ? 1 : 0) << "command " << i;
      EXPECT_EQ(AsBackground(U.ComX1[i], 496, 64, 64), on) << "command " << i << " crossed out";
    }
  }
}

TEST_F(SiegeScreen, StarvingTheCityShowsNoDefendersOnTheWallAndNoArrows) {
  velmora::SiegeBuiltScene();
  SV.YaX[0] = 224;
  SV.YaY[0] = 300;
  F.KoujouGrKind = 3;
  velmora::KojoKakinaosi();
  EXPECT_TRUE(AsBackground(224, 160, 320, 64)) << "the wall's top";
  EXPECT_TRUE(AsBackground(224, 224, 96, 224)) << "under the wall's left, where arrows fall";
  EXPECT_EQ(SV.YaY[0], 300) << "an arrow moved while nobody shot";
  EXPECT_FALSE(AsBackground(224, 448, 320, 48)) << "the encircling line";
}

TEST_F(SiegeScreen, ArrowsFallOnFromOneActionToTheNextAndANewOneWaitsForAFreeSlot) {
  velmora::SiegeBuiltScene();
  // Every archer's slot still holds an arrow loosed the day before, and one more falls further
  // along the row.
  for (int i = 0; i <= 9; ++i) {
    SV.YaX[i] = velmora::i16(224 + 32 * i);
    SV.YaY[i] = 216;
  }
  SV.YaX[12] = 260;
  SV.YaY[12] = 100;
  F.KoujouGrKind = 1;
  velmora::KojoKakinaosi();
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(SV.YaY[i], 216 + 16 * 8) << "slot " << i;
  EXPECT_EQ(SV.YaY[12], 100 + 16 * 8);

  // They pass the front row in the next action, before any archer can loose into their slots.
  F.KoujouGrKind = 2;
  velmora::KojoKakinaosi();
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(SV.YaX[i], 0) << "slot " << i;
  EXPECT_EQ(SV.YaY[12], 100 + 32 * 8);

  // With the slots free, each archer looses one arrow in the ninth frame.
  velmora::KojoKakinaosi();
  int archers = 0;
  for (int i = 0; i <= 9; ++i) {
    if (SV.SiroYumiFlg[i] == 0) {
      EXPECT_EQ(SV.YaX[i], 0) << "slot " << i;
      continue;
    }
    ++archers;
    EXPECT_EQ(SV.YaX[i], 224 + 32 * i);
    EXPECT_EQ(SV.YaY[i], 216 + 8 * 8);
  }
  EXPECT_GE(archers, 1);
  EXPECT_LE(archers, 6);
}

TEST_F(SiegeScreen, AFrameTakesTwentyMillisecondsAndClimbersStayOnTheirLadders) {
  velmora::SiegeBuiltScene();
  F.KoujouGrKind = 1;
  Mark();
  velmora::KojoKakinaosi();
  EXPECT_EQ(Events(), std::vector<std::string>(16, "w20"));
  for (int i = 0; i <= 11; ++i) {
    EXPECT_GE(SV.HashigoY[i], 10);
    EXPECT_LE(SV.HashigoY[i], 192);
  }
}

TEST_F(SiegeScreen, TheGarrisonsNextFrontSlidesInFromTheCastle) {
  velmora::SiegeBuiltScene();
  velmora::MasuTensou(1, 0, 0, 0, 48, 36);
  F.HyoujiHei[2] = 900;
  F.GamenHei[shu] = 900;
  Mark();
  velmora::SiegeGarrisonScroll();
  EXPECT_EQ(Events(), std::vector<std::string>(9, "w30"));
  ASSERT_GE(recorder.screens.size(), 2u);
  // Half way the field stands 16 pixels towards the panel's edge; at the end in its place.
  const Surface& half = recorder.screens[4];
  for (int y = 112; y < 240; ++y)
    for (int x = 600; x < 728; ++x) {
      ASSERT_EQ(half.at(x, y), U.Display[1].at(x - 16, y)) << x << ", " << y;
      ASSERT_EQ(U.Display[0].at(x, y), U.Display[1].at(x, y)) << x << ", " << y;
    }
  // Nine hundred men are three full figures and a small one, and nobody behind them.
  EXPECT_FALSE(AsBackground(velmora::FigureSlotX(2, 4), velmora::FigureSlotY(4), 32, 32));
  EXPECT_TRUE(AsBackground(velmora::FigureSlotX(2, 5), velmora::FigureSlotY(5), 32, 32));
}

TEST_F(SiegeScreen, TheCityPlateIsSetInTheMincho) {
  velmora::SiegeBuiltScene();
  const std::string name = F.ToshiName[city] + "城";
  plat::TextRenderer& text = *velmora::M().text;
  auto plate = [&](plat::FontFace face) {
    Surface s(768, 576);
    s.Fill(Rgb(239, 232, 223));
    plat::TextStyle style{11, false, face};
    text.Draw(s, 383 - text.Width(name, style) / 2, 261, name, style, 0);
    return s;
  };
  auto same = [&](const Surface& s) {
    for (int y = 260; y <= 276; ++y)
      for (int x = 340; x <= 428; ++x)
        if (s.at(x, y) != U.Display[2].at(x, y)) return false;
    return true;
  };
  EXPECT_TRUE(same(plate(plat::FontFace::Mincho)));
  EXPECT_FALSE(same(plate(plat::FontFace::Gothic)));
}

TEST_F(SiegeScreen, ShotsOfTheSiegeAndOfEachAction) {
  velmora::SiegeBuiltScene();
  velmora::WarMapRevealScene();
  Keep(U.Display[0], "siege_screen");
  const char* names[] = {"", "siege_force", "siege_gate", "siege_starve"};
  for (int kind = 1; kind <= 3; ++kind) {
    F.KoujouGrKind = velmora::u8(kind);
    // A second action, so the arrows of the first are falling too.
    velmora::KojoKakinaosi();
    recorder.screens.clear();
    velmora::KojoKakinaosi();
    ASSERT_GE(recorder.screens.size(), 10u);
    Keep(recorder.screens[9], names[kind]);
  }
  // A rival at the player's gate, which is down, with a full garrison behind it.
  F.ToshiJouheki[city] = 0;
  Sides(shu, 1);
  F.HyoujiHei[2] = 30000;
  velmora::SiegeBuiltScene();
  velmora::WarMapRevealScene();
  Keep(U.Display[0], "siege_fallen_gate_rival_attacks");
}

}  // namespace
