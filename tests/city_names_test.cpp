// The cities' names on the map: each stands in the background with its marker, so a map redrawn
// from the background keeps it, and the month's colour (free generals or not) goes over it in the
// work picture without a trace of the other colour.
#include <gtest/gtest.h>

#include <string>

#include "draw/pictures.h"
#include "draw/ui.h"
#include "game_fixture.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "screens/command_buttons.h"
#include "state/new_game.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using velmora::F;
using velmora::U;

constexpr Pixel kLightRed = Rgb(255, 128, 128);  // free generals stay in the city
constexpr Pixel kDarkRed = Rgb(128, 0, 0);

struct CityNamesTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    velmora::LoadSheets();
    velmora::ShokiZahyou();
    velmora::ShokiCommandButtons();
    U.Chip[0] = U.Chip[9];
    for (int c = 1; c <= velmora::kToshiLast; ++c) F.ToshiName[c] = "許昌";
  }

  // Whether the colour appears under city c's marker, where its name stands.
  static bool NameShows(const plat::Surface& s, int c, Pixel colour) {
    for (int y = F.ToshiY[c] + 44; y < F.ToshiY[c] + 64; ++y)
      for (int x = F.ToshiX[c]; x < F.ToshiX[c] + 48; ++x)
        if (s.at(x, y) == colour) return true;
    return false;
  }
};

TEST_F(CityNamesTest, TheNamesStandInTheBackgroundAndTakeTheMonthsColourOverIt) {
  velmora::MainGamen();
  for (int c = 1; c <= velmora::kToshiLast; ++c)
    EXPECT_TRUE(NameShows(U.Display[2], c, kDarkRed)) << "city " << c;

  const int withFree = 9, without = 12;
  F.ZaiyaSuu[withFree] = 2;
  F.ZaiyaSuu[without] = 0;
  velmora::ResetMap();
  EXPECT_TRUE(NameShows(U.Display[1], withFree, kLightRed));
  EXPECT_FALSE(NameShows(U.Display[1], withFree, kDarkRed))
      << "the background's colour shows through";
  EXPECT_TRUE(NameShows(U.Display[1], without, kDarkRed));
  EXPECT_FALSE(NameShows(U.Display[1], without, kLightRed));
  // The background itself is left as it was.
  EXPECT_FALSE(NameShows(U.Display[2], withFree, kLightRed));
}

}  // namespace
