// The computer's random picks from a candidate list, and the relief force of an ally.
#include <gtest/gtest.h>

#include <set>

#include "state/conventions.h"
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

}  // namespace
