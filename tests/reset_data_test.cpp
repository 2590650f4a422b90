// The player's figures on the side panel, redrawn part by part.
#include <gtest/gtest.h>

#include "draw/ui.h"
#include "game_fixture.h"
#include "map/map_panel.h"

namespace {

using velmora::F;
using velmora::U;

struct ResetDataTest : GameFixture {};

bool InkIn(const plat::Surface& s, int x1, int y1, int x2, int y2, plat::Pixel colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (s.at(x, y) == colour) return true;
  return false;
}

TEST_F(ResetDataTest, EachPartRedrawsOnlyItsOwnFigures) {
  F.MyKun = 1;
  F.KunKane[1] = 4321;
  F.KunSouHeiK[1] = 12;
  F.KunToshiSuu[1] = 1;
  U.Display[2].Fill(plat::Rgb(10, 20, 30));
  U.Display[1].Fill(plat::Rgb(200, 0, 0));

  velmora::ResetData(1, 0, 0);  // the economy box comes back from the background
  EXPECT_EQ(U.Display[1].at(34 * 16, 9 * 16), plat::Rgb(10, 20, 30));
  EXPECT_EQ(U.Display[1].at(48 * 16 - 1, 17 * 16 - 1), plat::Rgb(10, 20, 30));
  EXPECT_EQ(U.Display[1].at(34 * 16, 17 * 16), plat::Rgb(200, 0, 0));
  EXPECT_FALSE(InkIn(U.Display[1], 560, 290, 630, 312, plat::Rgb(255, 255, 255)));

  velmora::ResetData(0, 1, 0);  // the gold, right-aligned at 623
  EXPECT_TRUE(InkIn(U.Display[1], 580, 290, 630, 312, plat::Rgb(255, 255, 255)));
  EXPECT_FALSE(InkIn(U.Display[1], 600, 434, 630, 456, plat::Rgb(255, 255, 255)));

  velmora::ResetData(0, 0, 1);  // the troop totals
  EXPECT_TRUE(InkIn(U.Display[1], 600, 434, 630, 456, plat::Rgb(255, 255, 255)));
}

}  // namespace
