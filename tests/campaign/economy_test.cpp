// A lord's economy on a small world of his own: lord 1 with cities 1 and 2 (capital 1) and two
// generals besides himself, his administration summing to 40 and his valour to 30.
#include <gtest/gtest.h>

#include <memory>

#include "campaign/economy.h"
#include "state/form1.h"

namespace {

using namespace velmora;

struct Economy : ::testing::Test {
  void SetUp() override {
    F = Form1{};
    F.MyKun = 1;
    F.KunBu[1] = 1;
    F.KunHonkyo[1] = 1;
    F.KunBushoSuu[1] = 3;
    F.KunBusho[1][1] = 1;
    F.KunBusho[2][1] = 2;
    F.KunBusho[3][1] = 3;
    F.KunToshiSuu[1] = 2;
    F.KunSeisaiGoukei[1] = 40;
    F.KunBuyuuGoukei[1] = 30;
    F.KunSihai[1] = 50;
    F.KunKougekiHei[1] = 6000;
    F.KunShubiHei[1] = 4000;
    F.KunSouHei[1] = 10000;
    F.KunKunrenHei[1] = 2000;
    F.KunKunrenMax[1] = 10000;
    F.KunHeiMax[1] = 30000;
    for (int city : {1, 2}) {
      F.ToshiKun[city] = 1;
      F.ToshiJouheki[city] = 100;
      F.ToshiJouhekiMax[city] = 150;
    }
    F.ToshiKibo[1] = 10;
    F.ToshiKibo[2] = 20;
    F.KunKibo[1] = 30;
    F.ZeiRitsu[1][1] = 100;
    F.ZeiRitsu[2][1] = 50;
    for (int b : {2, 3}) F.BuFumanGen[b] = 50;
    F.BuFuman[3] = 40;
  }
};

TEST_F(Economy, EachPolicyPushesItsOwnFigure) {
  struct Case {
    const char* what;
    int governance, conscription, walls, training, heiMax;
    int sihai, kaihatsu, jouheki, kunrenHei, souHei, shubiHei, kougekiHei;
  } cases[] = {
      // Development grows with no policy: (40 / 2 + 10) / 2 = 15.
      {"all off", 0, 0, 0, 0, 30000, 50, 15, 100, 2000, 10000, 4000, 6000},
      // (40 / 4 / 2 + 3) x level, at most 10 x level.
      {"governance low", 1, 0, 0, 0, 30000, 58, 15, 100, 2000, 10000, 4000, 6000},
      {"governance high", 3, 0, 0, 0, 30000, 74, 15, 100, 2000, 10000, 4000, 6000},
      // (40 / 2 + 20) x level / 2, at most the walls' ceiling.
      {"walls low", 0, 0, 1, 0, 30000, 50, 15, 120, 2000, 10000, 4000, 6000},
      {"walls high", 0, 0, 3, 0, 30000, 50, 15, 150, 2000, 10000, 4000, 6000},
      // 30 x level x 20 + 10000 / 100 x level x 3.
      {"training low", 0, 0, 0, 1, 30000, 50, 15, 100, 2900, 10000, 4000, 6000},
      {"training high", 0, 0, 0, 3, 30000, 50, 15, 100, 4700, 10000, 4000, 6000},
      // 1000 x level conscripts to the garrison, one in a hundred trained, a point of control
      // for each thousand.
      {"conscription low", 0, 1, 0, 0, 30000, 49, 15, 100, 2010, 11000, 5000, 6000},
      {"conscription high", 0, 3, 0, 0, 30000, 47, 15, 100, 2030, 13000, 7000, 6000},
      // At the ceiling the conscripts are turned away, but the trained one in a hundred stays.
      {"conscription at the ceiling", 0, 1, 0, 0, 10000, 50, 15, 100, 2010, 10000, 4000, 6000},
      // Above it the garrison sheds the excess and control comes back, conscription or not.
      {"shedding", 0, 0, 0, 0, 8000, 52, 15, 100, 2000, 8000, 2000, 6000},
      // More to shed than the garrison holds: the rest leaves the attack troops.
      {"shedding past the garrison", 0, 0, 0, 0, 1000, 59, 15, 100, 1000, 1000, 0, 1000},
  };
  for (const Case& c : cases) {
    SetUp();
    F.KunNaisei[1][1] = c.governance;
    F.KunNaisei[2][1] = c.conscription;
    F.KunNaisei[3][1] = c.walls;
    F.KunNaisei[4][1] = c.training;
    F.KunHeiMax[1] = c.heiMax;
    UpPara(1);
    EXPECT_EQ(F.KunSihai[1], c.sihai) << c.what;
    EXPECT_EQ(F.KunKaihatsu[1], c.kaihatsu) << c.what;
    EXPECT_EQ(F.ToshiJouheki[1], c.jouheki) << c.what;
    EXPECT_EQ(F.ToshiJouheki[2], c.jouheki) << c.what;
    EXPECT_EQ(F.KunKunrenHei[1], c.kunrenHei) << c.what;
    EXPECT_EQ(F.KunSouHei[1], c.souHei) << c.what;
    EXPECT_EQ(F.KunShubiHei[1], c.shubiHei) << c.what;
    EXPECT_EQ(F.KunKougekiHei[1], c.kougekiHei) << c.what;
  }
}

TEST_F(Economy, ControlAndDevelopmentStopAtAHundred) {
  F.KunSihai[1] = 95;
  F.KunKaihatsu[1] = 90;
  F.KunNaisei[1][1] = 3;
  UpPara(1);
  EXPECT_EQ(F.KunSihai[1], 100);
  EXPECT_EQ(F.KunKaihatsu[1], 100);
}

TEST_F(Economy, TaxesGrowWithControlAndSpendTheDevelopment) {
  // Yield: 10 x 100 x 60 / 100 + 20 x 50 x 60 / 100 = 1200; scale 30.
  struct Case {
    int sihai, jintoku, income;
  } cases[] = {
      {0, 0, 1200 + 10 * 30},        // Y + 10 x scale
      {100, 0, 3 * 1200 + 30 * 30},  // 3 Y + 30 x scale
      {100, 7, 3 * 1200 + 30 * 30 + 700},
  };
  for (const Case& c : cases) {
    SetUp();
    F.KunKaihatsu[1] = 60;
    F.KunSihai[1] = i16(c.sihai);
    F.BuJintoku[1] = i16(c.jintoku);
    F.KunShubiHei[1] = 4500;
    F.KunKane[1] = 1000;
    ZeiAndKyuryo(1);
    // Pay: (6 + 4) thousands x 50 for the soldiers, 2 generals x 10.
    EXPECT_EQ(F.ZeiHoukoku[0], c.income) << c.sihai;
    EXPECT_EQ(F.ZeiHoukoku[1], 500);
    EXPECT_EQ(F.ZeiHoukoku[2], 20);
    EXPECT_EQ(F.KunKane[1], 1000 + c.income - 520) << c.sihai;
    EXPECT_EQ(F.KunKaihatsu[1], 0);
    EXPECT_EQ(F.KunKougekiHei[1], 6000) << "nobody deserts a lord who pays";
  }
}

TEST_F(Economy, ALordWhoCannotPayLosesHalfHisTroops) {
  // Income 300 (scale 30 at control 0, no development); pay 520.
  struct Case {
    const char* what;
    int kane, kougeki, shubi;
    bool pays;
    int kaneAfter, kougekiAfter, shubiAfter;
  } cases[] = {
      {"one gold more than the pay", 221, 6000, 4000, true, 1, 6000, 4000},
      // Equal counts as cannot: half of the 10000 desert from the attack troops.
      {"funds equal to the pay", 220, 6000, 4000, false, 520, 1000, 4000},
      // 5250 desert; the 750 left of the attack troops are no whole thousand and join the
      // garrison.
      {"a remainder below a thousand", 220, 6000, 4500, false, 520, 0, 5250},
      {"desertion reaching the garrison", 220, 2000, 8000, false, 520, 0, 5000},
  };
  for (const Case& c : cases) {
    SetUp();
    F.KunSihai[1] = 0;
    F.KunKane[1] = c.kane;
    F.KunKougekiHei[1] = c.kougeki;
    F.KunShubiHei[1] = c.shubi;
    F.KunSouHei[1] = c.kougeki + c.shubi;
    F.KunKunrenHei[1] = 3001;
    ZeiAndKyuryo(1);
    EXPECT_EQ(F.KunKane[1], c.kaneAfter) << c.what;
    EXPECT_EQ(F.KunKougekiHei[1], c.kougekiAfter) << c.what;
    EXPECT_EQ(F.KunShubiHei[1], c.shubiAfter) << c.what;
    EXPECT_EQ(F.ZeiHoukoku[1], c.pays ? 500 : 0) << c.what;
    EXPECT_EQ(F.KunKunrenHei[1], c.pays ? 3001 : 1500) << c.what;
    EXPECT_EQ(F.BuFuman[2], c.pays ? 0 : 30) << c.what;
    EXPECT_EQ(F.BuFuman[3], c.pays ? 40 : 50) << c.what << ": at most his limit";
    EXPECT_EQ(F.BuFuman[1], 0) << "the lord himself is not angered";
  }
}

TEST_F(Economy, AConqueredCityIsAveragedIn) {
  // Lord 1 takes city 3 (scale 30) from lord 2, whose development was 0; his count is raised.
  F.ToshiKun[3] = 2;
  F.ToshiKibo[3] = 30;
  F.KunKaihatsu[1] = 60;
  F.KunKaihatsu[2] = 0;
  F.KunSihai[1] = 60;
  F.KunToshiSuu[1] = 3;
  AvKaihatsu(1, 2, 3);
  AvSihai(1);
  EXPECT_EQ(F.KunKibo[1], 60);
  EXPECT_EQ(F.KunKaihatsu[1], (10 * 60 + 20 * 60 + 30 * 0) / 60);
  EXPECT_EQ(F.KunSihai[1], (60 * 2 + 30) / 3);
}

}  // namespace
