// A siege day's terms and actions: the force attack, the gate and starving the garrison, and the
// garrison's losses coming off the wall a front at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "field/combat.h"
#include "siege/siege_actions.h"
#include "siege_fixture.h"

namespace {

using namespace siege_test;

TEST(SiegeTerms, TakenFromBothArmiesAndTheWall) {
  Siege(true);
  KoujouHensuu();
  // Commander 4; no defending commander; morale classes 80 -> 5 and 60 -> 4; wall 300 -> 3 and
  // 2; 20 units of a thousand; the three leaders 4 + 2 + 1.
  const std::array<int, 9> expected{0, 4, 0, 5, 4, 3, 2, 20, 7};
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(F.KoujouKou[t], expected[t]) << "term " << t;

  // A small army counts as ten units; a part unit is a whole one.
  F.ShutsuHei[Kou()] = 3001;
  KoujouHensuu();
  EXPECT_EQ(F.KoujouKou[7], 10);
  EXPECT_EQ(ButaikaJH(3001, 1000), 4);
  EXPECT_EQ(ButaikaJH(3000, 1000), 3);
  EXPECT_EQ(ButaikaJH(0, 1000), 0);
}

struct Day {
  const char* what;
  int kouHei, shuHei, wall, kouShiki;
  int kouLoss;   // force and gate alike
  int shuLoss;   // force only
  int gate;      // the wall's loss at the gate
};

// Attacker losses: clamp(garrison, 500, 3000) x (0 + 4 + 18) x units / (7 x 100 + 1200).
constexpr Day kDays[] = {
    {"the plain case: (4 + 4) x 5 x 10 / (2 + 5) = 57 on the wall; 3000 x 22 x 20 / 1900 = 694",
     20000, 5000, 300, 80, 694, 57, 10},
    {"a weak assault on a high wall: 8 x 2 x 10 / (3 + 5) = 20; the garrison counts as 500 and "
     "the army as ten units: 500 x 22 x 10 / 1900 = 57; the gate loses 8 x 2 / 4 = 4",
     3500, 400, 420, 20, 57, 20, 4},
    {"a garrison smaller than the blow loses only itself; a fallen gate stays at 0",
     20000, 30, 0, 80, 115, 30, 0},
};

TEST(SiegeActions, ForceAttackHitsBothSides) {
  for (const Day& d : kDays) {
    Siege(true);
    F.ShutsuHei[Kou()] = d.kouHei;
    F.ShutsuHei[Shu()] = d.shuHei;
    F.GamenHei[Shu()] = i16(std::min(d.shuHei, 1000));
    F.ToshiJouheki[kCity] = i16(d.wall);
    F.Shiki[Kou()] = i16(d.kouShiki);
    KoujouHensuu();
    KoujouKougeki();
    EXPECT_EQ(F.ShutsuHei[Kou()], d.kouHei - d.kouLoss) << d.what;
    EXPECT_EQ(F.ShutsuHei[Shu()], d.shuHei - d.shuLoss) << d.what;
    EXPECT_EQ(F.ToshiJouheki[kCity], d.wall) << d.what;
    EXPECT_EQ(F.Higai[Kou()], 0) << d.what;
    EXPECT_EQ(F.Higai[Shu()], 0) << d.what;
  }
}

TEST(SiegeActions, TheGateWearsTheWallButNeverTheDefenders) {
  for (const Day& d : kDays) {
    Siege(true);
    F.ShutsuHei[Kou()] = d.kouHei;
    F.ShutsuHei[Shu()] = d.shuHei;
    F.ToshiJouheki[kCity] = i16(d.wall);
    F.Shiki[Kou()] = i16(d.kouShiki);
    KoujouHensuu();
    KoujouJoumon();
    EXPECT_EQ(F.ToshiJouheki[kCity], d.wall - d.gate) << d.what;
    EXPECT_EQ(F.ShutsuHei[Kou()], d.kouHei - d.kouLoss) << d.what;
    EXPECT_EQ(F.ShutsuHei[Shu()], d.shuHei) << d.what;
  }
}

TEST(SiegeActions, StarvingTakesMoraleOnly) {
  // Commander 4: 4 / 2 + 1..4, so 3..6 a day; every amount turns up, and morale stops at 0.
  std::array<bool, 7> seen{};
  Siege(true);
  for (int day = 0; day < 200; ++day) {
    F.Shiki[Shu()] = 60;
    KoujouHensuu();
    KoujouHyourou();
    const int d = 60 - F.Shiki[Shu()];
    ASSERT_GE(d, 3);
    ASSERT_LE(d, 6);
    seen[d] = true;
    EXPECT_EQ(F.ShikiMeter[Shu()], F.Shiki[Shu()] / 20 + 1);
  }
  for (int d = 3; d <= 6; ++d) EXPECT_TRUE(seen[d]) << d;
  EXPECT_EQ(F.ShutsuHei[Kou()], 20000);
  EXPECT_EQ(F.ShutsuHei[Shu()], 5000);

  F.Shiki[Shu()] = 2;
  KoujouHyourou();
  EXPECT_EQ(F.Shiki[Shu()], 0);
  EXPECT_EQ(F.ShikiMeter[Shu()], 0);
}

int gFrontsUsed = 0;
int gFrontLord = 0;

TEST(SiegeWallLosses, EachSpentFrontClearsThePanelAndTheNextThousandClimbsUp) {
  Siege(true);
  gFrontsUsed = 0;
  SetLossView({[](int lord) {
                 ++gFrontsUsed;
                 gFrontLord = lord;
               },
               nullptr});
  F.ShutsuHei[Shu()] = 2600;
  F.GamenHei[Shu()] = 1000;
  F.Higai[Shu()] = 1500;
  SiroHeisiShometsu();
  EXPECT_EQ(F.ShutsuHei[Shu()], 1100);
  EXPECT_EQ(gFrontsUsed, 1);
  EXPECT_EQ(gFrontLord, Shu());
  EXPECT_EQ(F.HyoujiHei[2], 1600) << "the figures are laid out from the men left at the renewal";
  EXPECT_EQ(F.GamenHei[Shu()], 500);
  EXPECT_EQ(F.SishaSuu[1], 1500);
  EXPECT_EQ(F.FushouKei[Shu()] + F.SishaKei[Shu()], 1500);
  EXPECT_GT(F.FushouKei[Shu()], 0) << "wounded and dead at even chances";
  EXPECT_GT(F.SishaKei[Shu()], 0);
  EXPECT_EQ(F.HoryoHei[Kou()], 0) << "nobody goes over from a wall";

  // More losses than men: two more fronts spent (500, then the last 600), and the rest dropped.
  F.Higai[Shu()] = 3000;
  SiroHeisiShometsu();
  EXPECT_EQ(F.ShutsuHei[Shu()], 0);
  EXPECT_EQ(F.GamenHei[Shu()], 0);
  EXPECT_EQ(F.HyoujiHei[2], 0);
  EXPECT_EQ(F.Higai[Shu()], 0);
  EXPECT_EQ(gFrontsUsed, 3);
  EXPECT_EQ(F.SishaSuu[1], 2600);
  SetLossView({});
}

TEST(SiegeStrength, ReckonedInFullAndHeldAtTheTopOfItsRange) {
  Siege(false);
  // (0 + 4) x (300 / 250 + 2) x (60 / 20 + 1) x 20 units
  EXPECT_EQ(CountKJAt(), 4 * 3 * 4 * 20);
  // A garrison at morale 0 still counts once.
  F.Shiki[Shu()] = 0;
  EXPECT_EQ(CountKJAt(), 4 * 3 * 1 * 20);
  F.Shiki[Shu()] = 100;
  F.ShutsuHei[Kou()] = 2000000;
  EXPECT_EQ(CountKJAt(), 32767);
}

}  // namespace
