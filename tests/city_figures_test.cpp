// The walls beside a city on the map: red while they are below their maximum, never once full.
#include <gtest/gtest.h>

#include "draw/ui.h"
#include "game_fixture.h"
#include "map/map_panel.h"

namespace {

using velmora::F;
using velmora::U;

constexpr int kCity = 8, kX = 240, kY = 200;

// Any strongly red pixel on the row of the wall figures under the marker.
bool WallsRowHasRed() {
  for (int y = kY + 28; y <= kY + 44; ++y)
    for (int x = kX - 20; x <= kX + 68; ++x) {
      const plat::Pixel p = U.Display[1].at(x, y);
      if (plat::RedOf(p) > 150 && plat::GreenOf(p) < 70 && plat::BlueOf(p) < 70) return true;
    }
  return false;
}

TEST_F(GameFixture, FullWallsAreNeverRedAndWallsBelowTheirMaximumAre) {
  struct Case {
    velmora::i16 walls, wallsMax;
    velmora::u8 known;
    bool red;
  } cases[] = {{300, 300, 1, false}, {240, 300, 1, true}, {240, 300, 0, false}};
  for (const Case& c : cases) {
    U.Display[1].Fill(plat::Rgb(200, 200, 200));
    F.ToshiX[kCity] = kX;
    F.ToshiY[kCity] = kY;
    F.ToshiJouheki[kCity] = c.walls;
    F.ToshiJouhekiMax[kCity] = c.wallsMax;
    F.ToshiJouhekiGen[kCity] = 400;
    F.ToshiJouhekiHyouji[kCity] = velmora::u8(c.walls / 10);
    F.ToshiJouhekiMaxHyouji[kCity] = velmora::u8(c.wallsMax / 10);
    F.ToshiJouhouFlg[kCity] = c.known;
    velmora::ToshiData();
    EXPECT_EQ(WallsRowHasRed(), c.red) << c.walls << "/" << c.wallsMax << " known " << c.known;
  }
}

}  // namespace
