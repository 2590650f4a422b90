// The command pictures of the battle's message window stand exactly where their clicks are
// tested, and show a barred continue when it cannot be chosen.
#include <gtest/gtest.h>

#include "draw/pictures.h"
#include "battle/speech_window.h"
#include "draw/ui.h"
#include "field_battle_fixture.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using velmora::F;
using velmora::U;

// Whether the window's picture shows com.bmp's 64 x 64 picture (sx, sy) on command n's rectangle.
bool Shows(const plat::Surface& com, int n, int sx, int sy) {
  const int x = U.ComX1[std::size_t(n)] - 224, y = U.ComY1[std::size_t(n)] - 96;
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 64; ++i)
      if (U.ChipT.at(x + i, y + j) != com.at(sx + i, sy + j)) return false;
  return true;
}

TEST_F(FieldBattleScreen, TheOrdersStandOnTheRectanglesTheClicksAreTestedAgainst) {
  // The program's start lays the battle's rectangles out with the others.
  ASSERT_EQ(U.ComX1[201], 272);
  ASSERT_EQ(U.ComY2[225], 560);
  plat::Surface com;
  ASSERT_TRUE(velmora::LoadPicture("pic\\com.bmp", com));
  struct Case {
    int mode, barred;
    struct Picture {
      int n, sx, sy;
    } pictures[3];
  } cases[] = {
      {velmora::kModeBattleOrders, 0, {{201, 0, 0}, {202, 64, 0}, {203, 128, 0}}},
      {velmora::kModeBattleOrders, 12, {{201, 0, 0}, {202, 64, 64}, {203, 128, 0}}},
      {velmora::kModeNightOrders, 0, {{204, 0, 0}, {205, 64, 64}, {206, 128, 0}}},
      {velmora::kModeStrategistPlan, 0, {{219, 128, 0}, {220, 128, 64}, {219, 128, 0}}},
  };
  for (const Case& c : cases) {
    F.GameMode = velmora::i16(c.mode);
    F.YComFlg[2][1] = velmora::i16(c.barred);
    velmora::NewMsg();
    for (const auto& p : c.pictures)
      EXPECT_TRUE(Shows(com, p.n, p.sx, p.sy)) << c.mode << "/" << p.n;
  }
}

}  // namespace
