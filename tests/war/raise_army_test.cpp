// The computer's random picks from a candidate list, and the relief force of an ally.
#include <gtest/gtest.h>

#include <set>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/raise_army.h"

namespace {

using namespace velmora;

TEST(GaitouRandom, TakesEveryCandidateWhenThereAreTooFew) {
  F = Form1{};
  F.GaitouSentaku = {7, 7, 7, 7, 7};
  F.GaitouSuu = 2;
  GaitouRandom(4);
  EXPECT_EQ(F.GaitouSentaku, (ArrayTo<i16, 4>{0, 1, 2, 0, 0}));
  F.GaitouSuu = 0;
  GaitouRandom(1);
  EXPECT_EQ(F.GaitouSentaku, (ArrayTo<i16, 4>{}));
}

TEST(GaitouRandom, DrawsDifferentPositionsWhenThereAreEnough) {
  F = Form1{};
  Rng().Seed(3);
  F.GaitouSuu = 4;
  for (int trial = 0; trial < 50; ++trial) {
    GaitouRandom(4);
    std::set<int> picks(F.GaitouSentaku.begin() + 1, F.GaitouSentaku.end());
    EXPECT_EQ(picks, (std::set<int>{1, 2, 3, 4}));
  }
}

// Lord 1 defends city 5 against lord 2; lord 3, allied with lord 1, has his capital `days` away.
int ReliefAt(int days, bool alsoAlliedWithEnemy = false) {
  F = Form1{};
  Rng().Seed(1);
  F.KouKun = 2;
  F.ShuKun = 1;
  F.JunbiKun = 1;
  F.SelTo = 5;
  F.KunHonkyo[3] = 12;
  F.ToshiKyori[5][12] = i16(days);
  F.Doumei[1][3] = F.Doumei[3][1] = 1;
  if (alsoAlliedWithEnemy) F.Doumei[2][3] = F.Doumei[3][2] = 1;
  F.KunBu[3] = 30;
  F.KunBushoSuu[3] = 2;
  F.KunBusho[1][3] = 30;
  F.KunBusho[2][3] = 31;
  F.BuMibun[30] = 1;
  F.BuMibun[31] = 4;
  return EngunCheck();
}

TEST(EngunCheck, AnAllyComesFromTwentyDaysButNotFromThirty) {
  EXPECT_EQ(ReliefAt(20), 31) << "his general of status 4 leads it";
  EXPECT_EQ(F.EngunKun[1], 3);
  EXPECT_EQ(F.EngunJoutai[1], 1);
  EXPECT_GE(F.EngunTouchaku[1], 7);
  EXPECT_LE(F.EngunTouchaku[1], 15);
  EXPECT_GE(F.EngunTettai[1], F.EngunTouchaku[1] + 10);
  EXPECT_LE(F.EngunTettai[1], F.EngunTouchaku[1] + 19);
  EXPECT_EQ(ReliefAt(30), 0);
  EXPECT_EQ(F.EngunKun[1], 0);
  EXPECT_EQ(ReliefAt(0, true), 0) << "an ally of both sides stays out";
}

// Lord 1 (general 10 alone, rested) attacks lord 2 with 20000 troops; lord 2 has 5000 in the
// field, so 15000 march, which cost 1500 gold, and arrows are bought 15 a round.
TEST(KetteiSButai, ArrowsWhileAQuarterOfTheGoldLastsAndNeverPast99) {
  struct Case { int gold, policies, arrows; };
  const Case cases[] = {
      {10000, 1975, 15},   // one round: just at the quarter
      {10000, 1976, 0},    // just below it: none
      {100000, 0, 99},     // six rounds and nine more, then the purchase stops
  };
  for (const Case& c : cases) {
    F = Form1{};
    Rng().Seed(2);
    F.KouKun = 1;
    F.ShuKun = 2;
    F.JunbiKun = 1;
    F.SelTo = 5;
    F.KunBu[1] = 10;
    F.BuMibun[10] = 1;
    F.BuKyuyou[10] = 6;
    F.KunBushoSuu[1] = 1;
    F.KunBusho[1][1] = 10;
    F.KunKougekiHei[1] = 20000;
    F.KunKane[1] = c.gold;
    F.KunNaiseiHi[1] = i16(c.policies);
    ReHei(1);
    F.KunKougekiHei[2] = 5000;
    KetteiSButai();
    EXPECT_EQ(F.ShutsuHei[1], 15000);
    EXPECT_EQ(F.KunKougekiHei[1], 5000);
    EXPECT_EQ(F.Yumiya[1], c.arrows) << c.gold << " " << c.policies;
    EXPECT_EQ(F.KunKane[1], c.gold - 1500 - 10 * c.arrows);
    EXPECT_EQ(F.ButaiBu[1][1], 10) << "the lord leads his few";
  }
}

// Lord 2 defends city 5 with the generals 21..23 (status 4, generalship 5, 3, 1) and official 24.
void Defender(int capital, int generals) {
  F = Form1{};
  F.KouKun = 1;
  F.ShuKun = 2;
  F.JunbiKun = 2;
  F.SelTo = 5;
  F.KunHonkyo[2] = u8(capital);
  F.KunBu[2] = 20;
  F.BuMibun[20] = 1;
  F.KunBushoSuu[2] = 1;
  F.KunBusho[1][2] = 20;
  for (int i = 0; i < generals; ++i) {
    const int bu = 21 + i;
    F.BuMibun[bu] = 4;
    F.BuShogun[bu] = i16(5 - 2 * i);
    F.KunBusho[++F.KunBushoSuu[2]][2] = u8(bu);
  }
  F.BuMibun[24] = 3;
  F.KunBusho[++F.KunBushoSuu[2]][2] = 24;
  SelectSBusho();
}

TEST(SelectSBusho, TheCityLordOfADefenceWithoutFieldArmy) {
  Defender(5, 1);
  EXPECT_EQ(F.ButaiBu[9][2], 20) << "a capital is held by the lord himself, however few he has";
  EXPECT_EQ(F.KunBusho[1][2], 20) << "and he stays on his roster";
  Defender(6, 1);
  EXPECT_EQ(F.ButaiBu[9][2], 0) << "one general of the field is none to spare";
  Rng().Seed(4);
  std::set<int> chosen;
  for (int t = 0; t < 30; ++t) {
    Defender(6, 3);
    const int joushu = F.ButaiBu[9][2];
    chosen.insert(joushu);
    EXPECT_EQ(F.KunBushoSuu[2], 4) << "he leaves the roster";
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(F.ButaiBu[s][2], 0);
  }
  EXPECT_EQ(chosen, (std::set<int>{22, 23})) << "never the best of them";
}

}  // namespace
