// A computer lord's policies at their thresholds and his split of the troops for each type. Lord 2
// of the real opening, given two cities' worth of figures by hand.
#include <gtest/gtest.h>

#include "campaign/rival_policies.h"
#include "real_opening.h"
#include "state/derived.h"
#include "state/form1.h"

namespace {

using namespace velmora;

constexpr int L = 2;

struct RivalPolicies : ::testing::Test {
  void SetUp() override {
    StartRealGame(5);
    F.NowKun = L;
    // Every draw gives pattern 1, all four policies on at the low level.
    for (int r = 1; r <= 10; ++r) F.SeikakuNaisei[r][F.KunSeikaku[L]] = 1;
    F.KunToshiSuu[L] = 2;
    F.KunSihai[L] = 70;
    F.KunSouHei[L] = 30000;
    F.KunHeiMax[L] = 40000;
    F.KunKunren[L] = 70;
    F.KunSouHeiK[L] = 0;
    for (int c = 1; c <= kToshiLast; ++c)
      if (F.ToshiKun[c] == L) {
        F.ToshiJouheki[c] = 400;  // room to build, not below half: on at the low level
        F.ToshiJouhekiMax[c] = 500;
      }
  }
};

TEST_F(RivalPolicies, EachPolicyGoesHighAtHalfOrLessWhenAffordableAndOffWhenFull) {
  enum { kTouchi = 1, kChouhei, kJouheki, kKunren };
  struct Case {
    int policy, figure, kane, level;
  } cases[] = {
      {kTouchi, 50, 3000, 3},   {kTouchi, 51, 3000, 1},   {kTouchi, 100, 3000, 0},
      {kTouchi, 0, 3000, 3},    {kTouchi, 50, 2999, 1},   {kChouhei, 50, 3000, 3},
      {kChouhei, 51, 3000, 1},  {kChouhei, 100, 3000, 0}, {kChouhei, 50, 2999, 1},
      {kKunren, 50, 3000, 3},   {kKunren, 51, 3000, 1},   {kKunren, 100, 3000, 0},
      {kKunren, 50, 2999, 1},
  };
  for (const Case& t : cases) {
    SetUp();
    F.KunKane[L] = t.kane;  // 1500 a city is affordable
    if (t.policy == kTouchi) F.KunSihai[L] = i16(t.figure);
    if (t.policy == kChouhei) F.KunSouHei[L] = t.figure * 400 + 200;  // of 40000
    if (t.policy == kKunren) F.KunKunren[L] = t.figure;
    TakokuNaisei();
    EXPECT_EQ(F.KunNaisei[t.policy][L], t.level)
        << "policy " << t.policy << " at " << t.figure << " with " << t.kane;
  }
}

TEST_F(RivalPolicies, WallsAreBuiltWhereThereIsRoomAndRaisedWhereTheyAreLow) {
  struct Case {
    int walls, max, kane, level;
  } cases[] = {
      {449, 500, 3000, 1},  // room of 51: kept on
      {450, 500, 3000, 0},  // room of 50: nothing worth building
      {249, 500, 3000, 3},  // below half and affordable
      {250, 500, 3000, 1},  // half is not below half
      {249, 500, 2999, 1},
  };
  for (const Case& t : cases) {
    SetUp();
    F.KunKane[L] = t.kane;
    for (int c = 1; c <= kToshiLast; ++c) {
      if (F.ToshiKun[c] != L) continue;
      F.ToshiJouheki[c] = i16(t.walls);
      F.ToshiJouhekiMax[c] = i16(t.max);
    }
    TakokuNaisei();
    EXPECT_EQ(F.KunNaisei[3][L], t.level) << t.walls << "/" << t.max << " with " << t.kane;
  }
}

TEST_F(RivalPolicies, NoPoliciesWhenTheyWouldLeaveHimAHundredOrLess) {
  // Four policies at the low level cost 4 x 50 a city: 400 for two.
  struct Case {
    int kane, troopsK;
    bool kept;
  } cases[] = {{501, 0, true}, {500, 0, false}, {1501, 10, true}, {1500, 10, false}};
  for (const Case& t : cases) {
    SetUp();
    F.KunKane[L] = t.kane;
    F.KunSouHeiK[L] = t.troopsK;
    TakokuNaisei();
    EXPECT_EQ(F.KunNaiseiHi[L], t.kept ? 400 : 0) << t.kane;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(F.KunNaisei[p][L], t.kept ? 1 : 0) << t.kane;
    EXPECT_GT(SpareGold(L), 100);
  }
}

TEST_F(RivalPolicies, TroopsAreSplitByTypeWithAThousandACityAndACeiling) {
  ASSERT_EQ(F.SeikakuHei[1] * 10000 + F.SeikakuHei[2] * 1000 + F.SeikakuHei[3] * 100 +
                F.SeikakuHei[4] * 10 + F.SeikakuHei[5],
            23143);
  struct Case {
    int type, cities, total, attack, defence;
  } cases[] = {
      {1, 2, 20000, 18000, 2000},  // 4000 of share, a thousand a city at most
      {2, 2, 10000, 7000, 3000},   // 3000 of share, under two thousand a city
      {3, 3, 20000, 17000, 3000},  // 2000 of share, raised to a thousand a city
      {4, 5, 30000, 20000, 10000}, // 12000 of share, two thousand a city at most
      {5, 1, 5500, 4000, 1500},    // 1650 -> 1000; the field army keeps whole thousands
      {3, 4, 3000, 3000, 0},       // too few troops to give each city a thousand
      {3, 3, 3500, 3000, 500},
      {2, 3, 4100, 1000, 3100},    // 1230 -> 1000, raised to 3000, the odd 100 stays home
  };
  for (const Case& t : cases) {
    SetUp();
    F.KunSeikaku[L] = i16(t.type);
    F.KunToshiSuu[L] = t.cities;
    F.KunKougekiHei[L] = t.total;
    F.KunShubiHei[L] = 0;
    ReHei(L);
    TakokuHei();
    EXPECT_EQ(F.KunKougekiHei[L], t.attack) << "type " << t.type << ", " << t.total;
    EXPECT_EQ(F.KunShubiHei[L], t.defence) << "type " << t.type << ", " << t.total;
    EXPECT_EQ(F.KunHeiryoku[L], F.KunKunren[L] * (t.attack / 1000));
  }
}

}  // namespace
