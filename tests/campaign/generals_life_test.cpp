// The generals' discontent, their departures and deaths in protest, children coming of age, a
// prisoner's consent and a lord's fame.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/discontent.h"
#include "campaign/fame.h"
#include "campaign/generals_life.h"
#include "campaign/month.h"
#include "seeded_draws.h"
#include "state/form1.h"
#include "state/lists.h"

namespace {

using namespace velmora;

// Lord 1 (general 1, the player's) and lord 2 (general 10), each with generals behind him:
// lord 1 has 2..5, lord 2 has 11..14. Everyone's limit is 100.
struct Life : ::testing::Test {
  // Lord 1's generals are numbered 1..5 and lord 2's are 10..14. In each list the first entry is
  // the lord, with status 1, and the rest have status 2. Seeding the generator makes every test's
  // draws repeat from run to run.
  void SetUp() override {
    F = Form1{};
    Rng().Seed(3);
    F.MyKun = 1;
    F.Nen = 4;
    F.Tsuki = 6;
    for (int k = 1; k <= 2; ++k) {
      F.KunSeizon[k] = 1;
      F.KunBu[k] = u8(k == 1 ? 1 : 10);
      for (int i = 0; i < 5; ++i) {
        const int b = F.KunBu[k] + i;
        AppendKunBusho(F, k, b);
        F.BuMibun[b] = i == 0 ? 1 : 2;
        F.BuFumanGen[b] = 100;
      }
      F.KunKougekiHei[k] = 5000;
    }
  }
};

TEST_F(Life, TheMonthlyRiseHangsOnTheLordsVirtue) {
  struct Case {
    int kun, virtue, most;  // most 0: no rise at all
  } cases[] = {{2, 6, 4}, {2, 0, 10}, {2, 9, 1}, {1, 0, 0}};
  for (const Case& c : cases) {
    F.BuJintoku[F.KunBu[c.kun]] = i16(c.virtue);
    int rises = 0, months = 0, lowest = 100, highest = 0;
    for (; months < 600; ++months) {
      const int before = F.BuFuman[F.KunBu[c.kun] + 1];
      FumanUP(c.kun);
      const int rise = F.BuFuman[F.KunBu[c.kun] + 1] - before;
      if (rise > 0) {
        ++rises;
        lowest = std::min(lowest, rise);
        highest = std::max(highest, rise);
      }
      // Resetting to 0 each month keeps the general far from his limit of 100, so the cap never
      // clips a rise being measured.
      F.BuFuman[F.KunBu[c.kun] + 1] = 0;
    }
    if (c.most == 0) {
      EXPECT_EQ(rises, 0) << "the player's generals have no monthly rise";
      continue;
    }
    EXPECT_EQ(lowest, 1) << "virtue " << c.virtue;
    EXPECT_EQ(highest, c.most) << "virtue " << c.virtue;
    EXPECT_GT(rises, months * 15 / 100) << "about one month in five";
    EXPECT_LT(rises, months * 27 / 100) << "about one month in five";
  }
}

TEST_F(Life, DiscontentStaysWithinZeroAndTheLimit) {
  struct Case {
    int limit, start, delta, after;
  } cases[] = {{100, 95, 10, 100}, {100, 3, -5, 0}, {0, 0, 10, 0}, {-5, 0, 10, 0}, {50, 20, 5, 25}};
  for (const Case& c : cases) {
    F.BuFumanGen[11] = i16(c.limit);
    F.BuFuman[11] = i16(c.start);
    AddFuman(11, c.delta);
    EXPECT_EQ(F.BuFuman[11], c.after) << c.limit << " " << c.start << " " << c.delta;
  }
  F.BuJintoku[10] = 0;
  F.BuFumanGen[12] = 0;
  for (int m = 0; m < 50; ++m) FumanUP(2);
  EXPECT_EQ(F.BuFuman[12], 0) << "a limit of 0 caps the rise at 0";
}

TEST_F(Life, AWarMovesTheMarchersAndThoseLeftBehind) {
  F.ButaiBu[1][2] = 11;  // marching, and off the list while he marches
  // Position 2 of lord 2's list is general 11, so this takes the marcher off the list.
  RemoveKunBushoAt(F, 2, 2);
  F.BuFuman[11] = 15;
  F.BuMibun[12] = 4;
  F.BuKyuyou[12] = 6;  // a rested general at home
  F.BuKyuyou[13] = 5;  // a soldier still tired
  F.BuMibun[14] = 3;   // a 文官
  F.BuKyuyou[14] = 6;
  // The expected results: the marcher's 15 falls to 0, a rested general of status 4 left at home
  // gains 10, and the tired soldier (rest 5) and the status-3 general (rest 6) stay at 0.
  FumanUpDown(2);
  EXPECT_EQ(F.BuFuman[11], 0);
  EXPECT_EQ(F.BuFuman[12], 10);
  EXPECT_EQ(F.BuFuman[13], 0);
  EXPECT_EQ(F.BuFuman[14], 0);
}

TEST_F(Life, AProposersDiscontentFollowsHisAdvice) {
  struct Case {
    int mibun, phase, after;
  } cases[] = {{3, 0, 35}, {5, 1, 65}, {2, 0, 45}, {4, 1, 55}, {6, 1, 55}};
  for (const Case& c : cases) {
    F.BuMibun[11] = c.mibun;
    F.BuFuman[11] = 50;
    SingenFuman(c.phase, 11);
    EXPECT_EQ(F.BuFuman[11], c.after) << c.mibun << " " << c.phase;
  }
}

TEST_F(Life, GeneralsAtTheirLimitLeaveOrDieInProtest) {
  struct Case {
    int kun, limit, mibun, mode, troopsLeft;
  } cases[] = {
      {2, 100, 2, kModeRivalGeneralLeaves, 4000}, {2, 200, 4, kModeRivalGeneralDies, 4000},
      {1, 100, 2, kModeOwnGeneralLeaves, 4000},   {1, 250, 2, kModeOwnGeneralDies, 4000},
      {2, 100, 3, kModeRivalGeneralLeaves, 5000}, {1, 100, 5, kModeOwnGeneralLeaves, 5000},
      {2, 0, 2, kModeRivalGeneralLeaves, 4000},
  };
  // A limit of 100 means leaving, while the limits of 200 and 250 mean dying in protest. Lord 2's
  // generals give the rival modes and the player's lord 1 gives the own modes. Status 3 and 5 take
  // no troops, so 5000 remain; everyone else takes 1000. A limit of 0 with discontent 0 still
  // counts as at the limit.
  for (const Case& c : cases) {
    SetUp();
    const int b = F.KunBu[c.kun] + 2;
    F.BuMibun[b] = c.mibun;
    F.BuFumanGen[b] = i16(c.limit);
    // Starts the general exactly at his limit, never below 0.
    F.BuFuman[b] = i16(std::max(c.limit, 0));
    F.BuKyuyou[b] = 1;
    const auto events = MonthlyEventRules();
    ASSERT_EQ(events.size(), 1u) << c.limit;
    EXPECT_EQ(events[0].mode, c.mode);
    EXPECT_EQ(events[0].kun, c.kun);
    EXPECT_EQ(events[0].bu, b);
    EXPECT_TRUE(F.GekkanFlg);
    EXPECT_EQ(F.KunBushoSuu[c.kun], 4);
    EXPECT_EQ(FindKunBusho(F, c.kun, b), 0);
    EXPECT_EQ(F.KunKougekiHei[c.kun], c.troopsLeft) << "mode " << c.mode << " status " << c.mibun;
    if (c.mode == kModeRivalGeneralDies || c.mode == kModeOwnGeneralDies) {
      EXPECT_EQ(events[0].other, 0);
      // A general who dies is left in no city's free list.
      for (int city = 1; city <= kToshiLast; ++city) EXPECT_EQ(FindZaiya(F, city, b), 0);
    } else {
      // A leaver goes first into the list of city events[0].other, starting again with discontent
      // 0 and rest 6.
      EXPECT_EQ(FindZaiya(F, events[0].other, b), 1);
      EXPECT_EQ(F.BuFuman[b], 0);
      EXPECT_EQ(F.BuKyuyou[b], 6);
    }
  }
}

TEST_F(Life, TwoAtTheLimitInOneMonthBothLeave) {
  // The second stands at the position the first left when he is examined.
  F.BuFuman[12] = 100;
  F.BuFuman[14] = 100;
  const auto events = MonthlyEventRules();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].bu, 12);
  EXPECT_EQ(events[1].bu, 14);
  EXPECT_EQ(F.KunBushoSuu[2], 3);
  EXPECT_EQ(F.KunBusho[1][2], 10);
  // Each leaver takes 1000 troops, so 5000 falls to 3000, and the lord stays first on a list of
  // three.
  EXPECT_EQ(F.KunKougekiHei[2], 3000);
}

TEST_F(Life, ALeaverTakesNoTroopsTheLordHasNotGot) {
  struct Case {
    int attack, trained, training, attackAfter, trainedAfter;
  } cases[] = {{999, 500, 50, 999, 500}, {1000, 200, 100, 0, 0}, {3000, 1500, 50, 2000, 1000}};
  for (const Case& c : cases) {
    SetUp();
    F.KunKougekiHei[2] = c.attack;
    F.KunKunrenHei[2] = c.trained;
    F.KunKunren[2] = c.training;
    F.BuFuman[11] = 100;
    MonthlyEventRules();
    EXPECT_EQ(F.KunKougekiHei[2], c.attackAfter) << c.attack;
    EXPECT_EQ(F.KunKunrenHei[2], c.trainedAfter) << c.attack;
  }
}

TEST_F(Life, AGeneralWhoseCityIsFullStaysWithHisLord) {
  // The one draw, out of kToshiLast, picks city 6, and the loop fills city 6 up to its bound.
  // General 11 therefore keeps position 2, the troops stay untouched and no event is raised.
  SeedFor({{kToshiLast, Is(6)}});
  for (int i = 0; i < kZaiyaBound; ++i) AppendZaiya(F, 6, 150);
  F.BuFuman[11] = 100;
  EXPECT_TRUE(MonthlyEventRules().empty());
  EXPECT_EQ(FindKunBusho(F, 2, 11), 2);
  EXPECT_EQ(F.KunKougekiHei[2], 5000);
  EXPECT_FALSE(F.GekkanFlg);
}

TEST_F(Life, NobodyLeavesInJanuary) {
  // At his limit in December, he is still there through January and leaves in February.
  F.BuFuman[13] = 100;
  F.Tsuki = 12;
  // From December this gives January.
  NextMonth();
  EXPECT_TRUE(MonthlyEventRules().empty());
  EXPECT_EQ(FindKunBusho(F, 2, 13), 4);
  NextMonth();
  const auto events = MonthlyEventRules();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].bu, 13);
}

TEST_F(Life, ChildrenComeOfAgeWithTheirFathersLordOrFree) {
  struct Case {
    int father;
    bool fatherPrisoner;
    int year, lord;  // lord -1: still a child; 0: free at home
    bool shown;
  } cases[] = {
      {3, false, 4, 1, true},  {12, false, 4, 2, false}, {3, false, 5, -1, false},
      {3, true, 4, 0, false},  {60, false, 4, 0, false}, {0, false, 2, 0, false},
  };
  for (const Case& c : cases) {
    SetUp();
    F.Tsuki = 1;
    F.Nen = 5;
    AppendKobusho(F, 180);
    F.BuChichi[180] = u8(c.father);
    F.BuToujou[180] = i16(c.year);
    F.BuShusshin[180] = 9;
    // Taking father 3 off lord 1's list leaves him in no lord's service.
    if (c.fatherPrisoner) RemoveKunBushoAt(F, 1, FindKunBusho(F, 1, c.father));
    const auto events = MonthlyEventRules();
    EXPECT_EQ(events.size(), c.shown ? 1u : 0u) << c.father;
    EXPECT_EQ(F.GekkanFlg, c.shown) << c.father;
    if (c.shown) {
      EXPECT_EQ(events[0].mode, kModeComingOfAge);
      EXPECT_EQ(events[0].bu, 180);
      EXPECT_EQ(events[0].other, c.father);
    }
    EXPECT_EQ(F.KobushoSuu, c.lord == -1 ? 1 : 0) << c.father;
    if (c.lord > 0) { EXPECT_NE(FindKunBusho(F, c.lord, 180), 0) << c.father; }
    EXPECT_EQ(FindZaiya(F, 9, 180), c.lord == 0 ? 1 : 0) << c.father;
  }
}

TEST_F(Life, AChildWhoseLordsListIsFullWaitsAnotherYear) {
  F.Tsuki = 1;
  F.Nen = 5;
  while (F.KunBushoSuu[2] < kKunBushoBound) AppendKunBusho(F, 2, 14);
  AppendKobusho(F, 180);
  AppendKobusho(F, 181);
  F.BuChichi[180] = 12;
  F.BuChichi[181] = 3;
  F.BuToujou[180] = F.BuToujou[181] = 3;
  const auto events = MonthlyEventRules();
  EXPECT_EQ(F.KobushoSuu, 1);
  EXPECT_EQ(F.Kobusho[1], 180);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].bu, 181);
  EXPECT_TRUE(ComingOfAgeNamesHimself(176));
  EXPECT_TRUE(ComingOfAgeNamesHimself(177));
  EXPECT_FALSE(ComingOfAgeNamesHimself(181));
}

TEST_F(Life, APrisonerServesByHisDiscontent) {
  struct Case {
    int father, limit, fuman, agrees;
  } cases[] = {{10, 100, 100, 0}, {0, 100, 50, 1}, {0, 51, 0, 0}, {0, 50, 0, 1}, {0, 0, 0, 1}};
  for (const Case& c : cases) {
    F.BuChichi[150] = u8(c.father);
    F.BuFumanGen[150] = i16(c.limit);
    F.BuFuman[150] = i16(c.fuman);
    EXPECT_EQ(TouyouSeihi(150, 2), c.agrees) << c.father << " " << c.limit << " " << c.fuman;
  }
}

TEST_F(Life, FameMovesOnlyForAVictoryAndStaysWithinItsBounds) {
  struct Case {
    int result;
    bool victory;
    int winnerBefore, loserBefore, winnerAfter, loserAfter;
  } cases[] = {
      {11, true, 50, 50, 55, 45}, {12, true, 0, 100, 5, 95},  {16, true, 50, 50, 55, 45},
      {17, true, 50, 50, 55, 45}, {21, true, 50, 50, 55, 45}, {22, true, 50, 50, 55, 45},
      {26, true, 50, 50, 55, 45}, {27, true, 50, 50, 55, 45}, {40, true, 98, 3, 100, 0},
      {41, true, 50, 50, 55, 45}, {42, true, 50, 50, 55, 45}, {50, true, 100, 0, 100, 0},
      {51, true, 50, 50, 55, 45}, {52, true, 50, 50, 55, 45}, {13, false, 50, 50, 50, 50},
      {0, false, 50, 50, 50, 50},
  };
  for (const Case& c : cases) {
    F.KunMeisei[1] = i16(c.winnerBefore);
    F.KunMeisei[2] = i16(c.loserBefore);
    // A victory result moves 5 points of fame from loser to winner, kept within 0..100, so 98 and
    // 3 become 100 and 0. Results 13 and 0 are not victories and leave both lords as they were.
    EXPECT_EQ(MeiseiZougen(c.result, 1, 2), c.victory) << c.result;
    EXPECT_EQ(F.KunMeisei[1], c.winnerAfter) << c.result;
    EXPECT_EQ(F.KunMeisei[2], c.loserAfter) << c.result;
  }
  // Only a lord still summoned pays for ignoring the call, once.
  F.KunMeisei[2] = 15;
  // GekibunMushi needs the summons flag: without it nothing changes. With it, fame drops from 15
  // to 0 and the flag clears, so a second call returns false.
  F.KunGekibun[2] = 0;
  EXPECT_FALSE(GekibunMushi(2));
  EXPECT_EQ(F.KunMeisei[2], 15);
  F.KunGekibun[2] = 1;
  EXPECT_TRUE(GekibunMushi(2));
  EXPECT_EQ(F.KunMeisei[2], 0);
  EXPECT_EQ(F.KunGekibun[2], 0);
  EXPECT_FALSE(GekibunMushi(2));
}

}  // namespace
