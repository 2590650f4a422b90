// What the computer lords call on one another: the choice of an alliance partner with its gift,
// and the conditions and effects of their schemes. Lord 1 owns cities 1 and 2 and aims at city 5
// of lord 2; lords 3 and 4 own cities 3 and 4 (and lord 3 also city 6), all capitals near lord 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "campaign/alliances.h"
#include "campaign/schemes.h"
#include "seeded_draws.h"
#include "state/form1.h"

namespace {

using namespace velmora;

struct RivalLords : ::testing::Test {
  void SetUp() override {
    F = Form1{};
    Rng().Seed(7);
    F.NowKun = 1;
    const int owners[] = {0, 1, 1, 3, 4, 2, 3};
    for (int c = 1; c <= 6; ++c) F.ToshiKun[c] = u8(owners[c]);
    const int capitals[] = {0, 1, 5, 3, 4};
    const int cities[] = {0, 2, 1, 2, 1};
    for (int k = 1; k <= 4; ++k) {
      F.KunSeizon[k] = 1;
      F.KunHonkyo[k] = u8(capitals[k]);
      F.KunToshiSuu[k] = cities[k];
    }
    for (int a = 1; a <= kToshiLast; ++a)
      for (int b = 1; b <= kToshiLast; ++b) F.ToshiKyori[a][b] = 30;
    // Lord 1's cities lie near every capital but lord 4's, which only city 1 is near.
    for (int capital : {3, 5}) F.ToshiKyori[1][capital] = F.ToshiKyori[2][capital] = 10;
    F.ToshiKyori[1][4] = 0;
    F.KunMokuhyou[1] = 5;
    F.KunKane[1] = 10000;
  }
};

TEST_F(RivalLords, ThePartnerIsDrawnByWeightAndNeverTheLordAttacked) {
  // Lord 3 counts for each of his two cities times lord 1's two cities near his capital (4);
  // lord 4 for his one city times one near city (1). Lord 2, near as he is, is the target.
  std::map<int, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[DoumeiTaishou()];
  EXPECT_EQ(drawn.count(2), 0u);
  EXPECT_EQ(drawn.count(0), 0u);
  EXPECT_NEAR(drawn[3] / 2000.0, 0.8, 0.04);
  EXPECT_NEAR(drawn[4] / 2000.0, 0.2, 0.04);
}

TEST_F(RivalLords, TheTargetsNeighboursAreCandidatesToo) {
  F.ToshiKyori[1][3] = F.ToshiKyori[2][3] = F.ToshiKyori[1][4] = 30;
  F.ToshiRinsetsu[0][5] = 4;
  F.ToshiRinsetsu[1][5] = 1;  // his own city is no partner
  for (int i = 0; i < 50; ++i) EXPECT_EQ(DoumeiTaishou(), 4);
}

TEST_F(RivalLords, AlliesAndThoseWhoMeanToAttackAreLeftOut) {
  struct Case {
    bool allyOf3, lord4AimsAtUs;
    int only;  // the one partner left, 0 for none
  } cases[] = {{true, false, 4}, {false, true, 3}, {true, true, 0}};
  for (const Case& c : cases) {
    SetUp();
    F.Doumei[1][3] = F.Doumei[3][1] = c.allyOf3 ? 1 : 0;
    F.KunMokuhyou[4] = u8(c.lord4AimsAtUs ? 2 : 0);
    const auto before = Rng().draws();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(DoumeiTaishou(), c.only);
    if (c.only == 0) { EXPECT_EQ(Rng().draws(), before) << "nobody to draw among"; }
  }
}

TEST_F(RivalLords, AGiftBeyondTheSpareGoldMakesNoAlliance) {
  struct Case {
    int kane, policies, troopsK, partner;
  } cases[] = {{300, 0, 0, 4}, {299, 0, 0, 0}, {2300, 0, 20, 4}, {2300, 1, 20, 0}};
  F.Doumei[1][3] = F.Doumei[3][1] = 1;
  for (const Case& c : cases) {
    F.KunKane[1] = c.kane;
    F.KunNaiseiHi[1] = i16(c.policies);
    F.KunSouHeiK[1] = c.troopsK;
    EXPECT_EQ(DoumeiTaishou(), c.partner) << c.kane;
    EXPECT_EQ(F.Kingaku, 300) << "the gift is named either way";
  }
}

TEST_F(RivalLords, ASchemeStrikesOnlyWhereItCan) {
  struct Case {
    int effect;  // the draw: 1 raid, 2 walls
    int garrisonPerCity, walls, target, outcome;
  } cases[] = {
      {1, 1, 50, 5, kModeSchemeRaid}, {1, 0, 50, 5, 0}, {2, 0, 10, 5, kModeSchemeWallDamage},
      {2, 0, 60, 5, kModeSchemeWallDamage}, {2, 5, 9, 5, 0}, {1, 1, 50, 0, 0}, {2, 0, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    F.KunMokuhyou[1] = u8(c.target);
    F.KunToshiSuu[2] = 1;
    F.KunShubiHei[2] = c.garrisonPerCity * 1000 + 500;
    F.KunToshiHei[2] = i16(c.garrisonPerCity);
    F.ToshiJouheki[5] = i16(c.walls);
    SeedFor({{2, Is(c.effect)}});
    EXPECT_EQ(KousakuShori(), c.outcome) << c.effect << " " << c.garrisonPerCity << " " << c.walls;
    EXPECT_EQ(F.Kahi, c.outcome != 0 ? 1 : 0);
    if (c.target != 0) {
      EXPECT_EQ(F.SelTo, 5);
      EXPECT_EQ(F.SelKun, 2);
    }
    const bool raided = c.outcome == kModeSchemeRaid;
    EXPECT_EQ(F.KunShubiHei[2], c.garrisonPerCity * 1000 + 500 - (raided ? 1000 : 0));
    if (c.outcome == kModeSchemeWallDamage)
      EXPECT_LE(F.ToshiJouheki[5], std::max(c.walls - 30, 10));
    else
      EXPECT_EQ(F.ToshiJouheki[5], c.walls);
  }
}

TEST_F(RivalLords, ARaidOnFiveHundredDefenceTroopsLeavesNone) {
  F.KunToshiSuu[2] = 1;
  F.KunShubiHei[2] = 500;
  F.KunToshiHei[2] = 1;  // as last counted, before losses elsewhere
  KousakuShuugeki(0);
  ASSERT_EQ(F.Kahi, 1);
  KousakuShuugeki(1);
  EXPECT_EQ(F.KunShubiHei[2], 0);
  EXPECT_EQ(F.KunToshiHei[2], 0);
}

}  // namespace
