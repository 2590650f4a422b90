// The map as the player reads it at the title and the choice of lord: the garrison line, the
// flags at the capitals, the marks of alliances, the availability of the main commands and their
// crosses, and the rows that route the choice of lord.
#include <gtest/gtest.h>

#include <string>

#include "campaign/command_availability.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "game_fixture.h"
#include "map/command_panel.h"
#include "map/map_panel.h"
#include "screens/command_buttons.h"
#include "screens/dispatch.h"
#include "screens/screen.h"
#include "state/new_game.h"

namespace {

using plat::Pixel;
using plat::Rgb;
using velmora::F;
using velmora::U;

constexpr Pixel kGround = Rgb(10, 200, 30);

struct TitleTest : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    velmora::LoadSheets();
    velmora::ShokiZahyou();
    velmora::ShokiCommandButtons();
    U.Chip[0] = U.Chip[9];
    for (plat::Surface& d : U.Display) d.Fill(kGround);
  }

  // Three lords in the game with capitals far apart; lord 4 has left it.
  void ThreeLords() {
    const int capitals[4][3] = {{1, 1, 100}, {2, 9, 200}, {3, 15, 300}, {4, 20, 400}};
    for (const auto& [kun, city, x] : capitals) {
      F.KunSeizon[kun] = kun == 4 ? 0 : 1;
      F.KunHonkyo[kun] = static_cast<velmora::u8>(city);
      F.ToshiX[city] = static_cast<velmora::i16>(x);
      F.ToshiY[city] = 200;
    }
  }

  static bool Unchanged(const plat::Surface& s, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (s.at(x, y) != kGround) return false;
    return true;
  }
};

TEST_F(TitleTest, TheGarrisonLineSharesTheUnitsOverTheCities) {
  struct Case {
    int shubiHei, cities, perCity;
    const char* text;
  } cases[] = {
      {6000, 3, 2, "2"},          // shared evenly
      {7400, 3, 2, "2 1／3"},     // one unit left over
      {2000, 3, 0, "2／3"},       // fewer units than cities
      {0, 2, 0, "0"},             // no garrison at all
      {5000, 0, 0, ""},           // a lord without cities shows nothing
  };
  for (const Case& c : cases) {
    F.KunShubiHei[6] = c.shubiHei;
    F.KunToshiSuu[6] = c.cities;
    F.KunToshiHei[6] = static_cast<velmora::i16>(c.perCity);
    EXPECT_EQ(velmora::ToshiHeiText(6), c.text) << c.shubiHei << " over " << c.cities;
  }
}

TEST_F(TitleTest, ALordWithoutCitiesHasNoGarrisonLineDrawn) {
  F.KunShubiHei[6] = 5000;
  F.KunToshiSuu[6] = 0;
  velmora::ToshiHeiHyouji(6);
  EXPECT_TRUE(Unchanged(U.Display[1], 0, 0, 768, 576));

  // The same lord with a city does write his line, before "部隊".
  F.KunToshiSuu[6] = 1;
  F.KunToshiHei[6] = 5;
  velmora::ToshiHeiHyouji(6);
  EXPECT_FALSE(Unchanged(U.Display[1], 620, 530, 64, 24));
}

TEST_F(TitleTest, EveryLivingLordsFlagStandsAtHisCapitalThroughTheSharedSilhouette) {
  ThreeLords();
  velmora::PutHata(0, 1);
  for (int kun = 1; kun <= 4; ++kun) {
    int x = 0, y = 0, fx = 0, fy = 0;
    velmora::FlagSpot(kun, x, y);
    velmora::FlagPlace(kun, fx, fy);
    if (kun == 4) {
      EXPECT_TRUE(Unchanged(U.Display[1], x, y, 16, 32)) << "a lord out of the game has no flag";
      continue;
    }
    int flagPixels = 0;
    for (int dy = 0; dy < 32; ++dy) {
      for (int dx = 0; dx < 16; ++dx) {
        const Pixel mask = U.Chip[0].at(velmora::kFlagMaskX + dx, velmora::kFlagMaskY + dy);
        const Pixel expected = (kGround | mask) & U.Chip[0].at(fx + dx, fy + dy);
        ASSERT_EQ(U.Display[1].at(x + dx, y + dy), expected) << "lord " << kun;
        if (mask != 0) ++flagPixels;
      }
    }
    // The map shows around the flag, and the flag covers most of its box.
    EXPECT_GT(flagPixels, 16 * 32 / 2);
    EXPECT_LT(flagPixels, 16 * 32);
  }
}

TEST_F(TitleTest, AlliesCarryAMarkThatChangesInItsLastThreeMonthsAndGoesWithTheNextLord) {
  ThreeLords();
  F.Doumei[1][2] = F.Doumei[2][1] = 1;
  F.Doumei[1][3] = F.Doumei[3][1] = 1;
  F.DoumeiKikan[1][2] = F.DoumeiKikan[2][1] = 4;
  F.DoumeiKikan[1][3] = F.DoumeiKikan[3][1] = 3;
  U.Display[2].Fill(Rgb(1, 2, 3));
  U.Display[1].Fill(Rgb(1, 2, 3));

  velmora::PutHata(1, 1);
  auto markOf = [](int kun, int& x, int& y) {
    velmora::FlagSpot(kun, x, y);
    x -= 24;  // the mark stands 24 pixels left of the flag
    y -= 6;
  };
  auto sameAsSheet = [](int x, int y, int sx, int sy) {
    for (int dy = 0; dy < 24; ++dy)
      for (int dx = 0; dx < 24; ++dx)
        if (U.Display[1].at(x + dx, y + dy) != U.Chip[0].at(sx + dx, sy + dy)) return false;
    return true;
  };
  int x = 0, y = 0;
  markOf(2, x, y);
  EXPECT_TRUE(sameAsSheet(x, y, velmora::kHeartX, velmora::kHeartY));
  markOf(3, x, y);
  EXPECT_TRUE(sameAsSheet(x, y, velmora::kHeartEndingX, velmora::kHeartEndingY));
  markOf(1, x, y);
  EXPECT_FALSE(sameAsSheet(x, y, velmora::kHeartX, velmora::kHeartY)) << "no mark on oneself";

  // Lord 2 has no allies but lord 1: the marks drawn for lord 1 are taken away.
  velmora::PutHata(2, 1);
  markOf(3, x, y);
  EXPECT_EQ(U.Display[1].at(x + 12, y + 12), Rgb(1, 2, 3));
  markOf(1, x, y);
  EXPECT_TRUE(sameAsSheet(x, y, velmora::kHeartX, velmora::kHeartY));

  // An alliance broken: the mark at that lord's capital goes, his flag stays.
  F.SelKun = 1;
  velmora::ClearDoumeiBata();
  EXPECT_EQ(U.Display[1].at(x + 12, y + 12), Rgb(1, 2, 3));
  velmora::FlagSpot(1, x, y);
  EXPECT_NE(U.Display[1].at(x + 8, y + 16), Rgb(1, 2, 3));
}

// Whether the colour appears anywhere in the rectangle.
bool Shows(const plat::Surface& s, int x0, int y0, int w, int h, Pixel colour) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (s.at(x, y) == colour) return true;
  return false;
}

TEST_F(TitleTest, ACitysNameAndWallsTellWhatThePlayerMayKnow) {
  struct Case {
    int zaiya, known, walls, wallsMax;
    Pixel name;  // light red while free generals stay, dark red otherwise
    bool redWalls;
  } cases[] = {
      {2, 1, 150, 300, Rgb(255, 128, 128), true},   // walls below their maximum are red
      {0, 1, 300, 300, Rgb(128, 0, 0), false},      // full walls are not
      {0, 0, 150, 300, Rgb(128, 0, 0), false},      // an unknown city shows "-" only
  };
  const int city = 7;
  F.ToshiX[city] = 300;
  F.ToshiY[city] = 200;
  F.ToshiName[city] = "洛陽";
  for (const Case& c : cases) {
    U.Display[1].Fill(kGround);
    F.ZaiyaSuu[city] = static_cast<velmora::u8>(c.zaiya);
    F.ToshiJouhouFlg[city] = static_cast<velmora::u8>(c.known);
    F.ToshiJouheki[city] = static_cast<velmora::i16>(c.walls);
    F.ToshiJouhekiMax[city] = static_cast<velmora::i16>(c.wallsMax);
    F.ToshiJouhekiGen[city] = 999;
    F.ToshiJouhekiHyouji[city] = static_cast<velmora::u8>(c.walls / 10);
    F.ToshiJouhekiMaxHyouji[city] = static_cast<velmora::u8>(c.wallsMax / 10);
    velmora::ToshiData();
    const Pixel other = c.zaiya ? Rgb(128, 0, 0) : Rgb(255, 128, 128);
    EXPECT_TRUE(Shows(U.Display[1], 300, 244, 48, 18, c.name)) << "free generals " << c.zaiya;
    EXPECT_FALSE(Shows(U.Display[1], 300, 244, 48, 18, other)) << "free generals " << c.zaiya;
    EXPECT_EQ(Shows(U.Display[1], 290, 228, 34, 16, Rgb(208, 0, 0)), c.redWalls)
        << "walls " << c.walls << " known " << c.known;
  }
}

TEST_F(TitleTest, TheMainCommandsNeedTheirGoldAfterThePolicies) {
  struct Case {
    int kane, naiseiHi, generals, cities, attack;
    const char* available;  // commands 1..6
  } cases[] = {
      {5000, 0, 3, 2, 5000, "111111"},
      {5000, 0, 1, 2, 5000, "110111"},   // a lord alone has no one to send on a scheme
      {5000, 0, 3, 1, 5000, "111011"},   // one city: nowhere to move the capital
      {5000, 0, 3, 2, 500, "011111"},    // no attack troops for a war
      {1299, 1000, 3, 2, 5000, "101001"},  // 299 to spare: war, scheme, rest
      {1099, 1000, 3, 2, 5000, "000001"},  // 99 to spare: only rest
      {900, 1000, 3, 2, 5000, "000000"},   // the policies cost more than the gold
  };
  F.MyKun = 6;
  const int fit[3] = {21, 22, 23};
  for (int i = 0; i < 3; ++i) {
    F.KunBusho[std::size_t(i + 1)][6] = static_cast<velmora::u8>(fit[i]);
    F.BuShogun[std::size_t(fit[i])] = 3;
    F.BuKyuyou[std::size_t(fit[i])] = 6;
  }
  for (const Case& c : cases) {
    F.KunKane[6] = c.kane;
    F.KunNaiseiHi[6] = static_cast<velmora::i16>(c.naiseiHi);
    F.KunBushoSuu[6] = static_cast<velmora::u8>(c.generals);
    F.KunToshiSuu[6] = c.cities;
    F.KunKougekiHei[6] = c.attack;
    velmora::ComFukaCheck();
    std::string got;
    for (int n = 1; n <= 6; ++n) got += char('0' + F.ComOK[std::size_t(n)]);
    EXPECT_EQ(got, c.available) << "gold " << c.kane << " policies " << c.naiseiHi;
  }
  // A war also needs a rested general who can lead.
  F.KunKane[6] = 5000;
  F.KunNaiseiHi[6] = 0;
  F.KunKougekiHei[6] = 5000;
  for (int b : fit) F.BuKyuyou[std::size_t(b)] = 5;
  velmora::ComFukaCheck();
  EXPECT_EQ(F.ComOK[1], 0);
}

TEST_F(TitleTest, UnavailableCommandsAreDimmedAndCrossedAndAClosedPanelIsDimmedWhole) {
  const int ok[7] = {0, 1, 0, 1, 1, 0, 1};
  for (int n = 1; n <= 6; ++n) F.ComOK[std::size_t(n)] = static_cast<velmora::u8>(ok[n]);
  velmora::ComFuka();
  const Pixel dimmed = (kGround >> 1) & 0x7F7F7F;
  for (int n = 1; n <= 6; ++n) {
    const int x = U.ComX1[std::size_t(n)], y = U.ComY1[std::size_t(n)];
    if (ok[n]) {
      EXPECT_TRUE(Unchanged(U.Display[1], x, y, 64, 64)) << "command " << n;
      continue;
    }
    EXPECT_EQ(U.Display[1].at(x + 2, y + 2), dimmed) << "command " << n;
    EXPECT_EQ(U.Display[1].at(x + 32, y + 32), U.Chip[0].at(32 + 12, 12)) << "command " << n;
  }

  for (plat::Surface& d : U.Display) d.Fill(kGround);
  velmora::AllFuka();
  velmora::ComFuka();
  for (int n = 1; n <= 6; ++n) {
    const int x = U.ComX1[std::size_t(n)], y = U.ComY1[std::size_t(n)];
    EXPECT_EQ(U.Display[1].at(x + 2, y + 2), dimmed) << "command " << n;
    EXPECT_EQ(U.Display[1].at(x + 32, y + 32), dimmed) << "a closed panel has no crosses";
  }
}

TEST_F(TitleTest, TheChoiceOfLordRoutesTheCityAndTheAnswersAndTheTitleItsStartButton) {
  struct Case {
    int S, mode;
    bool routed;
  } cases[] = {
      {2000, 0, true}, {2017, 3, true}, {2018, 3, true}, {6134, 1, true}, {6134, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(velmora::ClickHandlerFor(c.S, c.mode) != nullptr, c.routed)
        << "S " << c.S << " in mode " << c.mode;
}

}  // namespace
