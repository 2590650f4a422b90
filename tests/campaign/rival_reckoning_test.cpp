// How a computer lord weighs a war, answers a call to arms and chooses his capital. Lord 1 acts,
// from city 1; lord 2 owns city 2 (his target), lord 3 city 3 (the weakest in reach), lord 4
// city 4; all three next to city 1, every other distance out of reach.
#include <gtest/gtest.h>

#include <set>

#include "campaign/call_to_arms.h"
#include "campaign/capital.h"
#include "campaign/strength.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"

namespace {

using namespace velmora;

struct Reckoning : ::testing::Test {
  void SetUp() override {
    F = Form1{};
    Rng().Seed(13);
    F.NowKun = 1;
    F.MyKun = 5;
    int b = 0;
    for (int k = 1; k <= 5; ++k) {
      F.KunSeizon[k] = 1;
      F.KunBushoSuu[k] = 3;
      for (int i = 1; i <= 3; ++i) F.KunBusho[i][k] = u8(++b);
      F.KunBu[k] = F.KunBusho[1][k];
      F.ToshiKun[k] = u8(k);
      F.KunHonkyo[k] = u8(k);
      F.KunToshiSuu[k] = 1;
    }
    for (int a = 1; a <= kToshiLast; ++a)
      for (int c = 1; c <= kToshiLast; ++c) F.ToshiKyori[a][c] = F.ToshiEnkyori[a][c] = 30;
    for (int c = 2; c <= 4; ++c) F.ToshiKyori[c][1] = 0;
    F.KunMokuhyou[1] = 2;
    F.KunSaijaku[1] = 3;
  }
};

TEST_F(Reckoning, TheNeighboursClassIsTheirStrengthInTenthsOfHis) {
  struct Case {
    int neighbour, expected;
  } cases[] = {{0, 1}, {119, 1}, {120, 2}, {149, 2}, {150, 3}, {5000, 3}};
  for (const Case& t : cases) {
    F.KunHeiryoku[4] = t.neighbour;
    EXPECT_EQ(RinHeiryoku(100), t.expected) << t.neighbour;
  }
  // The target's owner, allies, lords without generals and cities out of reach do not count.
  F.KunHeiryoku[4] = F.KunHeiryoku[2] = 5000;
  F.Doumei[1][4] = 1;
  EXPECT_EQ(RinHeiryoku(100), 1);
  F.Doumei[1][4] = 0;
  F.KunBushoSuu[4] = 0;
  EXPECT_EQ(RinHeiryoku(100), 1);
  F.KunBushoSuu[4] = 3;
  F.ToshiKyori[4][1] = 30;
  EXPECT_EQ(RinHeiryoku(100), 1);
  EXPECT_EQ(RinHeiryoku(0), 0) << "no strength, no class";
}

TEST_F(Reckoning, HeAttacksHisTargetOrTheWeakestOnlyWithTheMarginHisNeighboursAllow) {
  // S = 100. A is the target's walls, B the weakest city's (their owners at strength 0).
  struct Case {
    int neighbour, A, B, expected;
  } cases[] = {
      {110, 83, 0, 2},  {110, 84, 66, 3},  {110, 84, 67, 0},   // class 1: 12A < 10S, 3B < 2S
      {120, 66, 0, 2},  {140, 67, 49, 3},  {140, 67, 50, 0},   // class 2: 3A < 2S, 2B < S
      {150, 49, 0, 2},  {150, 50, 33, 3},  {150, 50, 34, 0},   // class 3: 2A < S, 3B < S
  };
  for (const Case& t : cases) {
    F.KunHeiryoku[4] = t.neighbour;
    F.ToshiJouheki[2] = i16(t.A);
    F.ToshiJouheki[3] = i16(t.B);
    EXPECT_EQ(SensouAite(100), t.expected) << t.neighbour << " " << t.A << " " << t.B;
  }
  // The owner's strength counts with the walls.
  F.KunHeiryoku[4] = 110;
  F.ToshiJouheki[2] = 0;
  F.KunHeiryoku[2] = 84;
  F.ToshiJouheki[3] = 90;
  EXPECT_EQ(SensouAite(100), 0);
  F.KunSaijaku[1] = 0;
  F.KunHeiryoku[2] = 90;
  EXPECT_EQ(SensouAite(100), 0) << "no weakest city, no second choice";
}

TEST_F(Reckoning, HisOwnStrengthIsHisPaidUnitsTimesTrainingTimesABoldDie) {
  F.KunKane[1] = 100000;
  F.KunKougekiHei[1] = 4000;
  ReHei(1);
  F.KunKunren[1] = 25;  // 4 units x 25 = 100, times (10 + the die) / 10
  const int ranges[] = {0, 2, 4, 5, 3, 6};
  for (int type = 1; type <= 5; ++type) {
    F.KunSeikaku[1] = i16(type);
    F.SeikakuSentou[type] = i16(ranges[type]);
    std::set<int> seen, expected;
    for (int i = 0; i < 300; ++i) seen.insert(JikokuSenryoku());
    for (int r = 0; r < ranges[type]; ++r) expected.insert(100 + 10 * r);
    EXPECT_EQ(seen, expected) << "type " << type;
  }
  // Halves go to the even number: 25 x 1.1 = 27.5 gives 28, 25 x 1.3 = 32.5 gives 32.
  F.KunKougekiHei[1] = 1000;
  ReHei(1);
  F.KunKunren[1] = 25;
  F.KunSeikaku[1] = 2;
  std::set<int> halves;
  for (int i = 0; i < 300; ++i) halves.insert(JikokuSenryoku());
  EXPECT_EQ(halves, (std::set<int>{25, 28, 30, 32}));
  F.KunKougekiHei[1] = 4000;
  ReHei(1);
  F.KunKunren[1] = 25;
  // Units the gold cannot pay for do not march: 250 spare pays two.
  F.KunKane[1] = 250 + 4 * 100 + 20;
  F.SeikakuSentou[1] = 1;
  F.KunSeikaku[1] = 1;
  EXPECT_EQ(JikokuSenryoku(), 2 * 25);
  F.KunKunren[1] = 15;
  EXPECT_EQ(JikokuSenryoku(), 30);
}

TEST_F(Reckoning, ACallToArmsIsAnsweredRefusedOrExcused) {
  F.Gyakuzoku = 3;
  const int lord = F.KunBu[1];
  F.BuShogun[lord] = 5;
  struct Case {
    const char* what;
    bool allied, outOfReach;
    int kane, attack, rest;
    CallToArmsAnswer answer;
  } cases[] = {
      {"marches", false, false, 1001, 1000, 6, CallToArmsAnswer::kMarches},
      {"allied with the traitor", true, false, 1001, 1000, 6, CallToArmsAnswer::kExcused},
      {"traitor out of reach", false, true, 1001, 1000, 6, CallToArmsAnswer::kExcused},
      {"1000 spare", false, false, 1000, 1000, 6, CallToArmsAnswer::kRefuses},
      {"no army", false, false, 1001, 999, 6, CallToArmsAnswer::kRefuses},
      {"nobody rested", false, false, 1001, 1000, 5, CallToArmsAnswer::kRefuses},
  };
  for (const Case& t : cases) {
    F.Doumei[1][3] = F.Doumei[3][1] = t.allied ? 1 : 0;
    F.ToshiKyori[3][1] = t.outOfReach ? 30 : 0;
    F.KunKane[1] = t.kane;
    F.KunKougekiHei[1] = t.attack;
    F.BuKyuyou[lord] = i16(t.rest);
    EXPECT_EQ(GekiSemeCheck(), t.answer) << t.what;
    EXPECT_EQ(F.SelTo, t.answer == CallToArmsAnswer::kMarches ? 3 : 0) << t.what;
  }
}

TEST_F(Reckoning, TwoCitiesMoveToTheLargerOnly) {
  F.ToshiKun[6] = 1;
  F.KunToshiSuu[1] = 2;
  struct Case {
    int capitalScale, otherScale, kane, fixed, expected;
  } cases[] = {
      {10, 11, 2000, 0, 6}, {10, 10, 5000, 0, 0}, {11, 10, 5000, 0, 0},
      {10, 11, 1999, 0, 0}, {10, 11, 5000, 1, 0},
  };
  for (const Case& t : cases) {
    F.ToshiKibo[1] = i16(t.capitalScale);
    F.ToshiKibo[6] = i16(t.otherScale);
    F.KunKane[1] = t.kane;
    F.KunMokuhyouKotei[1] = i16(t.fixed);
    SentoShori(0);
    EXPECT_EQ(F.SelTo, t.expected) << t.capitalScale << " " << t.otherScale << " " << t.kane;
  }
}

TEST_F(Reckoning, ThreeToFifteenCitiesMoveToTheMiddleOfTheJoinedLand) {
  // Lord 1 holds 1 and 6..9. Column x of the fixed table is v(x) from every other city, so
  // D(x) = 4 v(x) when all five are joined.
  F.KunKane[1] = 5000;
  F.KunToshiSuu[1] = 5;
  for (int c : {6, 7, 8, 9}) {
    F.ToshiKun[c] = 1;
    F.ToshiEnkyori[c][1] = 10;
  }
  struct Case {
    int v1, v6, v7, v8, v9;
    int scale6, scale7;
    bool cut9;
    int expected;
  } cases[] = {
      {5, 3, 4, 9, 9, 10, 10, false, 6},
      {5, 3, 3, 9, 9, 10, 10, false, 6},   // equal: the lower number
      {5, 3, 3, 9, 9, 10, 12, false, 7},   // equal: the larger city first
      {3, 3, 4, 9, 9, 10, 10, false, 0},   // the capital ties with the best: he stays
      {5, 4, 4, 9, 1, 10, 10, true, 6},    // 9 cannot be reached from the capital
      {5, 4, 4, 9, 1, 10, 10, false, 9},
  };
  for (const Case& t : cases) {
    const int v[] = {0, t.v1, 0, 0, 0, 0, t.v6, t.v7, t.v8, t.v9};
    for (int x : {1, 6, 7, 8, 9})
      for (int y = 1; y <= kToshiLast; ++y) F.ToshiKyoriHyou[y][x] = i16(y == x ? 0 : v[x]);
    F.ToshiKibo[1] = F.ToshiKibo[8] = F.ToshiKibo[9] = 10;
    F.ToshiKibo[6] = i16(t.scale6);
    F.ToshiKibo[7] = i16(t.scale7);
    F.ToshiEnkyori[9][1] = i16(t.cut9 ? 30 : 10);
    SentoShori(0);
    EXPECT_EQ(F.SelTo, t.expected) << t.v1 << t.v6 << t.v7 << t.v8 << t.v9 << t.cut9;
  }
}

TEST_F(Reckoning, ALordOfSixteenCitiesMovesTowardsThePlayer) {
  // Lord 1 holds 1 and 6..20; the player (lord 5) sits at city 5.
  F.KunKane[1] = 5000;
  F.KunToshiSuu[1] = 16;
  for (int c = 6; c <= 20; ++c) F.ToshiKun[c] = 1;
  for (int c = 1; c <= kToshiLast; ++c) F.ToshiKyori[c][5] = 30;
  struct Case {
    int d1, d12, d15, scale15, expected;
  } cases[] = {
      {30, 10, 20, 10, 12}, {10, 10, 20, 10, 0}, {30, 10, 10, 10, 12}, {30, 10, 10, 11, 15},
  };
  for (const Case& t : cases) {
    F.ToshiKyori[1][5] = i16(t.d1);
    F.ToshiKyori[12][5] = i16(t.d12);
    F.ToshiKyori[15][5] = i16(t.d15);
    F.ToshiKibo[12] = 10;
    F.ToshiKibo[15] = i16(t.scale15);
    SentoShori(0);
    EXPECT_EQ(F.SelTo, t.expected) << t.d1 << " " << t.d12 << " " << t.d15;
  }
}

}  // namespace
