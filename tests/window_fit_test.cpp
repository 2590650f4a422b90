// The window's size on the player's screen, the full-screen placement and the mouse's way back
// from a point on the screen to the picture's pixel under it.
#include <gtest/gtest.h>

#include "platform/window_fit.h"

namespace {

TEST(WindowFit, TheWindowTakesTheLargestWholeMultipleThatFits) {
  struct Case {
    int w, h, scale;
  } cases[] = {
      {1920, 1240, 2},  // 1920 x 1280 less a panel: 1600 x 1200 fits
      {1920, 1200, 2},  // exactly
      {1920, 1199, 1},
      {1280, 1024, 1},
      {1920, 1080, 1},
      {3840, 2160, 3},
      {640, 480, 1},    // smaller than the picture: never below 1
      {0, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::LargestFittingScale(c.w, c.h), c.scale) << c.w << " x " << c.h;
}

TEST(WindowFit, FullScreenFillsTheHeightWithBarsAtTheSides) {
  struct Case {
    int w, h;
    bool whole;
    plat::Placement expected;
    int step;
  } cases[] = {
      {1920, 1080, false, {240, 0, 1440, 1080}, 2},
      {1920, 1200, false, {160, 0, 1600, 1200}, 2},  // a whole multiple already
      {800, 600, false, {0, 0, 800, 600}, 1},
      {1280, 1024, false, {0, 32, 1280, 960}, 2},    // narrower than 4:3: bars above and below
      {1920, 1080, true, {560, 240, 800, 600}, 1},
      {3840, 2160, true, {720, 180, 2400, 1800}, 3},
  };
  for (const Case& c : cases) {
    const plat::Placement p = plat::FullScreenPlacement(c.w, c.h, c.whole);
    EXPECT_EQ(p.x, c.expected.x) << c.w << " x " << c.h;
    EXPECT_EQ(p.y, c.expected.y) << c.w << " x " << c.h;
    EXPECT_EQ(p.w, c.expected.w) << c.w << " x " << c.h;
    EXPECT_EQ(p.h, c.expected.h) << c.w << " x " << c.h;
    EXPECT_EQ(plat::SharpStepScale(p), c.step) << c.w << " x " << c.h;
  }
}

TEST(WindowFit, APointOnTheScreenMapsToThePixelDrawnThere) {
  const plat::Placement full = plat::FullScreenPlacement(1920, 1080, false);  // 1.8 x
  struct Case {
    plat::Placement p;
    int sx, sy;
    bool inside;
    int px, py;
  } cases[] = {
      {{0, 0, 800, 600}, 0, 0, true, 0, 0},
      {{0, 0, 800, 600}, 799, 599, true, 799, 599},
      {{0, 0, 1600, 1200}, 1, 1, true, 0, 0},
      {{0, 0, 1600, 1200}, 2, 3, true, 1, 1},
      {{0, 0, 1600, 1200}, 1599, 1199, true, 799, 599},
      {full, 240, 0, true, 0, 0},
      {full, 241, 1, true, 0, 0},       // 1.5 / 1.8 of a pixel: still the first
      {full, 242, 2, true, 1, 1},       // 2.5 / 1.8: the second
      {full, 1679, 1079, true, 799, 599},
      {full, 239, 500, false, -1, 278},  // the left bar
      {full, 1680, 500, false, 800, 278},  // the right bar
  };
  for (const Case& c : cases) {
    int px = 99, py = 99;
    EXPECT_EQ(plat::ScreenToPicture(c.p, c.sx, c.sy, px, py), c.inside) << c.sx << "," << c.sy;
    EXPECT_EQ(px, c.px) << c.sx << "," << c.sy;
    EXPECT_EQ(py, c.py) << c.sx << "," << c.sy;
  }
  // Every pixel of the picture is reachable, and the mapping never goes backwards.
  int last = -1;
  for (int sx = full.x; sx < full.x + full.w; ++sx) {
    int px = 0, py = 0;
    ASSERT_TRUE(plat::ScreenToPicture(full, sx, 0, px, py));
    ASSERT_TRUE(px == last || px == last + 1) << sx;
    last = px;
  }
  EXPECT_EQ(last, 799);
}

}  // namespace
