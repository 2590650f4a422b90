// A computer lord's target city over the year, and the weakest city in his reach, on the real map.
#include <gtest/gtest.h>

#include <map>

#include "campaign/month.h"
#include "campaign/targets.h"
#include "real_opening.h"
#include "seeded_draws.h"
#include "state/form1.h"

namespace {

using namespace velmora;

// Each test starts from the real opening with seed 3. Fits restates the reach rule that
// SetTarget's picks are held to: the city lies within distance 20 of lord k's capital, and its
// owner has no alliance with k. FirstFitting gives the lowest-numbered such city, or 0 when there
// is none.
struct Targets : ::testing::Test {
  void SetUp() override { StartRealGame(3); }
  // A city in reach of lord k that a new target may be drawn from.
  static bool Fits(int k, int c) {
    return F.ToshiKyori[c][F.KunHonkyo[k]] <= 20 && F.Doumei[k][F.ToshiKun[c]] == 0;
  }
  static int FirstFitting(int k) {
    for (int c = 1; c <= kToshiLast; ++c)
      if (Fits(k, c)) return c;
    return 0;
  }
};

TEST_F(Targets, NobodyHasATargetInTheFirstYear) {
  ASSERT_EQ(F.Nen, 1);
  // The F.Nen check ends the loop early if NextMonth rolls the year over before twelve months have
  // run.
  for (int month = 0; month < 12 && F.Nen == 1; ++month) {
    MonthlyCount();
    for (int k = 1; k <= kKunLast; ++k) EXPECT_EQ(F.KunMokuhyou[k], 0) << "lord " << k;
    NextMonth();
  }
  // A fixed target, which a general's proposal can give, stands even so.
  F.Nen = 1;
  F.Tsuki = 6;
  const int c = FirstFitting(2);
  ASSERT_NE(c, 0);
  F.KunMokuhyou[2] = u8(c);
  F.KunMokuhyouKotei[2] = 1;
  F.KunMokuhyouKun[2] = F.ToshiKun[c];
  SetTarget(2);
  EXPECT_EQ(F.KunMokuhyou[2], c);
  EXPECT_EQ(F.KunMokuhyouKotei[2], 1);
}

TEST_F(Targets, InJanuaryEachTypeWantsATargetAsOftenAsItsTableSays) {
  F.Nen = 2;
  F.Tsuki = 1;
  // Lord 2 takes each type in turn; a type 4 lord wants one 3 years in 10.
  for (int type = 1; type <= 5; ++type) {
    F.KunSeikaku[2] = i16(type);
    int with = 0;
    // 4000 calls per type keep sampling noise well inside the 0.03 tolerance around the table's
    // rate.
    for (int i = 0; i < 4000; ++i) {
      SetTarget(2);
      if (F.KunMokuhyou[2] != 0) {
        ++with;
        ASSERT_TRUE(Fits(2, F.KunMokuhyou[2]));
      }
    }
    EXPECT_NEAR(with / 4000.0, F.SeikakuMokuhyou[type] / 10.0, 0.03) << "type " << type;
  }
  ASSERT_EQ(F.SeikakuMokuhyou[4], 3);
  F.KunSeikaku[2] = 4;
  // The table's 3 for type 4 sets the cut-off on the 1..10 draw. A draw of 3 falls within it, so a
  // target is chosen and a further 1..100 draw is allowed for. A draw of 4 falls outside it, so no
  // target is chosen.
  SeedFor({{10, Is(3)}, {100, Any()}});
  SetTarget(2);
  EXPECT_NE(F.KunMokuhyou[2], 0);
  SeedFor({{10, Is(4)}});
  SetTarget(2);
  EXPECT_EQ(F.KunMokuhyou[2], 0);
}

TEST_F(Targets, LaterInTheYearOnlyLordsFourSevenAndThirteenLookAgain) {
  F.Nen = 2;
  F.Tsuki = 5;
  for (int k = 2; k <= kKunLast; ++k) {
    if (F.KunSeizon[k] != 1) continue;
    F.KunMokuhyou[k] = 0;
    // Counting draws shows whether SetTarget looked at all. In May a lord draws only if he is lord
    // 4, 7 or 13 and some city fits his reach.
    const auto before = Rng().draws();
    SetTarget(k);
    const bool restless = k == 4 || k == 7 || k == 13;
    EXPECT_EQ(Rng().draws() != before, restless && FirstFitting(k) != 0) << "lord " << k;
    EXPECT_EQ(F.KunMokuhyou[k] != 0, restless && FirstFitting(k) != 0) << "lord " << k;
  }
}

TEST_F(Targets, ATargetIsKeptWhileItFitsAndDrawnAnewWhenNot) {
  F.Nen = 2;
  F.Tsuki = 5;
  const int k = 2, c = FirstFitting(k);
  ASSERT_NE(c, 0);
  const int owner = F.ToshiKun[c];
  struct Case {
    const char* what;
    bool allied, outOfReach, fixed, ownerChanged;
    bool kept, fixedAfter;
  } cases[] = {
      {"in reach", false, false, false, false, true, false},
      {"owner allied", true, false, false, false, false, false},
      {"out of reach", false, true, false, false, false, false},
      {"fixed", false, false, true, false, true, true},
      {"fixed, owner changed", false, false, true, true, true, false},
      {"fixed, out of reach", false, true, true, false, false, false},
  };
  for (const Case& t : cases) {
    // Calling SetUp() again restores the alliances and distances that the previous case changed.
    SetUp();
    F.Nen = 2;
    F.Tsuki = 5;
    F.KunMokuhyou[k] = u8(c);
    F.KunMokuhyouKotei[k] = t.fixed ? 1 : 0;
    // KunMokuhyouKun records the owner when the target was fixed. In the "owner changed" case it
    // is set to 15 rather than the real owner, which should drop the fixed flag but keep the
    // target.
    F.KunMokuhyouKun[k] = i16(t.fixed ? (t.ownerChanged ? 15 : owner) : 0);
    if (t.allied) F.Doumei[k][owner] = F.Doumei[owner][k] = 1;
    if (t.outOfReach) F.ToshiKyori[c][F.KunHonkyo[k]] = 30;
    const auto before = Rng().draws();
    SetTarget(k);
    EXPECT_EQ(F.KunMokuhyou[k] == c, t.kept) << t.what;
    // A kept target costs no draw, and any redraw costs at least one, so the draw count tells the
    // two apart.
    EXPECT_EQ(Rng().draws() == before, t.kept) << t.what;
    EXPECT_EQ(F.KunMokuhyouKotei[k], t.fixedAfter ? 1 : 0) << t.what;
    if (!t.kept && F.KunMokuhyou[k] != 0) { EXPECT_TRUE(Fits(k, F.KunMokuhyou[k])) << t.what; }
  }
}

TEST_F(Targets, ThePlayerNeverHasOne) {
  F.Nen = 3;
  F.Tsuki = 1;
  F.KunSeikaku[F.MyKun] = 1;  // the type that always wants one
  for (int i = 0; i < 50; ++i) {
    SetTarget(F.MyKun);
    EXPECT_EQ(F.KunMokuhyou[F.MyKun], 0);
  }
}

TEST_F(Targets, TheWeakestCityGoesByItsOwnersStrengthThenByItsWalls) {
  const int L = 2;
  F.NowKun = L;
  std::map<int, int> reach;  // reachable cities not his own, by owner
  // Only the first reachable city of each owner is recorded, so begin() yields the two
  // lowest-numbered owners. Distance 30 marks a city as out of reach here.
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKyori[c][F.KunHonkyo[L]] != 30 && !reach.count(F.ToshiKun[c]))
      reach[F.ToshiKun[c]] = c;
  ASSERT_GE(reach.size(), 2u) << "lord 2 needs two neighbours on this map";
  auto it = reach.begin();
  const int a = it->second, b = (++it)->second;  // a < b
  // Every lord gets 5000 strength except the two owners, who get 100, so only a and b can be the
  // weakest.
  for (int k = 1; k <= kKunLast; ++k) F.KunHeiryoku[k] = 5000;
  F.KunHeiryoku[F.ToshiKun[a]] = F.KunHeiryoku[F.ToshiKun[b]] = 100;
  struct Case {
    int wallsA, wallsB, allyB, strongerA, expected;
  } cases[] = {
      {400, 300, 0, 0, b}, {300, 300, 0, 0, a}, {200, 300, 0, 0, a},
      {400, 300, 1, 0, a}, {200, 300, 0, 1, b},
  };
  for (const Case& t : cases) {
    for (int c = 1; c <= kToshiLast; ++c) F.ToshiJouheki[c] = 1000;
    F.ToshiJouheki[a] = i16(t.wallsA);
    F.ToshiJouheki[b] = i16(t.wallsB);
    F.Doumei[L][F.ToshiKun[b]] = u8(t.allyB);
    F.KunHeiryoku[F.ToshiKun[a]] = t.strongerA ? 101 : 100;
    SearchSaijaku();
    EXPECT_EQ(F.KunSaijaku[L], t.expected) << t.wallsA << " " << t.wallsB << " " << t.allyB;
  }
}

}  // namespace
