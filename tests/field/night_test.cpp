// The night: the commanders' choice of plans (who reads whom, by tactic type and fatigue), the
// plans fought against each other, the night attack's arithmetic, and the night's steps from the
// player's question to the dawn or the end of the battle.
#include <gtest/gtest.h>

#include "field/battle_end.h"
#include "field/combat.h"
#include "field/night.h"
#include "field_battle_fixture.h"
#include "field_fixture.h"
#include "state/conventions.h"

namespace velmora::test {
namespace {

enum : u8 { kNone = 0, kRaid = 1, kGuard = 2, kRest = 3, kFeast = 4 };

struct NightPlans : ::testing::Test {
  void SetUp() override {
    SetUpArmies();
    for (int kun : {kKou, kShu}) F.Hirou[kun] = 0;
    HensuuHosei("hirou");
  }
  int Chief(int side) { return F.ButaiBu[1][side]; }

  // Seeds the generator so that the player reads the enemy (or not) and the second draw is
  // either (0), at most 50 (1) or above 50 (2). The chance is the player's insight (twice his
  // commander's leadership and his tactic type's bonus) against both insights.
  bool SeedFor(bool playerReads, int drawClass = 0) {
    auto insight = [this](int side) {
      const int bonus[] = {0, 1, 5, 2, 3, 0, 1, 0};
      return 2 * F.BuShogun[Chief(side)] + bonus[F.BuSenpou[Chief(side)]];
    };
    const int e = insight(kKou), total = e + insight(kShu);
    for (std::uint64_t seed = 1; seed < 5000; ++seed) {
      Rng().Seed(seed);
      Random probe = Rng();
      const bool reads = probe.Between1And(total) <= e;
      const int draw = probe.Between1And(100);
      if (reads == playerReads && (drawClass == 0 || (drawClass == 1) == (draw <= 50))) {
        Rng().Seed(seed);
        return true;
      }
    }
    return false;
  }
};

TEST_F(NightPlans, TheSideThatIsReadChoosesByItsTemperAndTheReaderAnswersIt) {
  struct Case {
    int tacticR, hirouR;
    int draw;  // the second draw: 0 either, 1 at most 50, 2 above 50
    int tacticW, hirouW;
    u8 planR, planW;
  };
  const Case cases[] = {
      // Careful commanders rest when worn, else keep guard; the reader feasts behind a guard.
      {1, 51, 0, 1, 0, kRest, kRaid},
      {3, 50, 0, 1, 0, kGuard, kFeast},
      // The cunning one rests while fresh; worn, he guards or raids by the second draw.
      {2, 50, 0, 2, 29, kRest, kRaid},
      {2, 50, 0, 2, 30, kRest, kFeast},
      {2, 60, 2, 1, 0, kGuard, kFeast},
      {2, 60, 1, 1, 0, kRaid, kGuard},
      // The bold one raids while fresh, else guards.
      {4, 25, 0, 1, 0, kRaid, kGuard},
      {4, 26, 0, 1, 0, kGuard, kFeast},
      // The reveller always feasts: the reader raids unless worn, the bold reader until 80.
      {5, 0, 0, 1, 49, kFeast, kRaid},
      {5, 0, 0, 1, 50, kFeast, kFeast},
      {5, 0, 0, 4, 79, kFeast, kRaid},
      {5, 0, 0, 6, 79, kFeast, kRaid},
      {5, 0, 0, 4, 80, kFeast, kFeast},
      // The reckless one raids while fresh, else feasts.
      {6, 50, 0, 3, 0, kRaid, kGuard},
      {6, 51, 0, 6, 60, kFeast, kRaid},
  };
  for (const bool playerReads : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << (playerReads ? "the player reads" : "the enemy reads")
                                      << ", the read side's tactic " << c.tacticR << " fatigue "
                                      << c.hirouR << ", the reader's " << c.tacticW << " fatigue "
                                      << c.hirouW);
      const int W = playerReads ? kKou : kShu, R = playerReads ? kShu : kKou;
      F.BuSenpou[Chief(R)] = u8(c.tacticR);
      F.BuSenpou[Chief(W)] = u8(c.tacticW);
      F.Hirou[R] = i16(c.hirouR);
      F.Hirou[W] = i16(c.hirouW);
      ASSERT_TRUE(SeedFor(playerReads, c.draw));
      F.YoruSakusen[kKou] = F.YoruSakusen[kShu] = kNone;
      YoruKougekiHouhou();
      EXPECT_EQ(F.YoruSakusen[R], c.planR);
      EXPECT_EQ(F.YoruSakusen[W], c.planW);
    }
  }
}

TEST_F(NightPlans, ACommanderOfNoKnownTypeKeepsLastNightsPlan) {
  F.BuSenpou[Chief(kKou)] = 0;
  F.BuSenpou[Chief(kShu)] = 0;
  for (const bool playerReads : {true, false}) {
    SCOPED_TRACE(playerReads ? "the player reads" : "the enemy reads");
    ASSERT_TRUE(SeedFor(playerReads));
    F.YoruSakusen[kKou] = kRest;
    F.YoruSakusen[kShu] = kNone;
    YoruKougekiHouhou();
    EXPECT_EQ(F.YoruSakusen[kKou], kRest);
    // Read, the enemy keeps having no plan, and his reader his own; reading, he answers a rest.
    EXPECT_EQ(F.YoruSakusen[kShu], playerReads ? kNone : kRaid);
  }
}

TEST(NightAttack, ReckonsTheBaseBlowInSixteenBitsAndScalesItByMoraleAndTheVictimsFormation) {
  struct Case {
    int shogun, hirouMeter, shikiMeter, jin;
    int expected;
  };
  const Case cases[] = {
      // P = (leadership - fatigue level + 6) x 10; c by morale level, d by the formation.
      {4, 0, 0, 0, 200},           // 100 x 1.0 x 2.0
      {4, 0, 1, 1, 180},           // 100 x 1.2 x 1.5
      {4, 0, 2, 2, 180},           // 100 x 1.5 x 1.2
      {4, 0, 3, 3, 209},           // 100 x 1.9 x 1.1
      {4, 0, 4, 4, 200},           // 100 x 2.0 x 1.0
      {4, 0, 6, 6, 200},
      {10, 6, 3, 1, 285},          // 100 x 1.9 x 1.5
      {0, 3, 1, 3, 40},            // 30 x 1.2 x 1.1 = 39.6
      {1, 5, 2, 2, 36},            // 20 x 1.5 x 1.2
      // Beyond the old width the base blow wraps to a negative number and heals nobody: the
      // loss routine applies no negative loss.
      {3277, 0, 0, 4, -32706},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "leadership " << c.shogun << " morale level "
                                    << c.shikiMeter << " formation " << c.jin);
    SetUpArmies();
    F.ButaiShogun[kKou] = i16(c.shogun);
    F.HirouMeter[kKou] = i16(c.hirouMeter);
    F.ShikiMeter[kKou] = i16(c.shikiMeter);
    F.Jin[kShu] = i16(c.jin);
    EXPECT_EQ(YoruAttack(kKou, kShu), c.expected);
  }
}

// The night fought with the plans set: what each side lost and how it rested.
struct NightFought : NightPlans {
  void Fight(u8 player, u8 enemy) {
    F.YoruSakusen[kKou] = player;
    F.YoruSakusen[kShu] = enemy;
    YoruShori();
  }
};

TEST_F(NightFought, ARaidOnAGuardedCampHurtsOnlyTheRaiders) {
  for (const bool playerRaids : {true, false}) {
    SetUp();
    const int raider = playerRaids ? kKou : kShu, guard = playerRaids ? kShu : kKou;
    const int blow = YoruAttack(guard, raider);
    ASSERT_GT(blow, 0);
    Fight(playerRaids ? kRaid : kGuard, playerRaids ? kGuard : kRaid);
    EXPECT_EQ(F.Higai[guard], 0);
    EXPECT_EQ(F.Higai[raider], blow) << "the guard's counter-blow";
    EXPECT_EQ(F.Hirou[raider], 5) << "a raid tires";
    EXPECT_EQ(F.Hirou[guard], 0);
  }
}

TEST_F(NightFought, ARaidTellsTwiceOnAnArmyAtRestAndFourTimesOnAFeast) {
  struct Case {
    u8 victimsPlan;
    int times;
  };
  for (const Case c : {Case{kRest, 2}, Case{kFeast, 4}, Case{kRaid, 0}}) {
    SetUp();
    const int blow = YoruAttack(kKou, kShu);
    Fight(kRaid, c.victimsPlan);
    EXPECT_EQ(F.Higai[kShu], blow * c.times) << "the enemy's plan " << int(c.victimsPlan);
    if (c.victimsPlan == kRaid) {
      EXPECT_EQ(F.Higai[kKou], 0) << "two raids pass in the dark";
    }
  }
}

TEST_F(NightFought, RestAndFeastTakeAtLeastTwentyFatigueAndAFeastLiftsMorale) {
  struct Case {
    int hirou, shiki;
    int hirouAfter, shikiAfterFeast;
  };
  const Case cases[] = {
      {0, 50, 0, 70},      // nothing to rest from
      {15, 85, 0, 100},    // at least 20 goes, never below 0; morale at most 100
      {40, 80, 10, 100},   // three quarters of 40
      {100, 0, 25, 20},    // three quarters of 100
      {47, 99, 12, 100},   // floor(47 / 4 x 3) = 35
  };
  for (const Case& c : cases) {
    for (const u8 plan : {kRest, kFeast}) {
      SCOPED_TRACE(testing::Message() << "fatigue " << c.hirou << " plan " << int(plan));
      SetUp();
      F.Hirou[kKou] = i16(c.hirou);
      F.Shiki[kKou] = i16(c.shiki);
      Fight(plan, kGuard);
      EXPECT_EQ(F.Hirou[kKou], c.hirouAfter);
      EXPECT_EQ(F.Shiki[kKou], plan == kFeast ? c.shikiAfterFeast : c.shiki);
      // The levels follow at once.
      EXPECT_EQ(F.HirouMeter[kKou], c.hirouAfter == 0 ? 0 : c.hirouAfter / 20 + 1);
      EXPECT_EQ(F.ShikiMeter[kKou], F.Shiki[kKou] == 0 ? 0 : F.Shiki[kKou] / 20 + 1);
    }
  }
}

TEST_F(NightFought, ARaidNeverTiresAnArmyBeyondTheFullMeter) {
  F.Hirou[kKou] = 98;
  Fight(kRaid, kRest);
  EXPECT_EQ(F.Hirou[kKou], 100);
  EXPECT_EQ(F.HirouMeter[kKou], 6);
}

}  // namespace
}  // namespace velmora::test

namespace field_test {
namespace {

// The night's steps, with the player's answer given as his click gives it.
TEST_F(FieldBattle, TheNightAsksThePlayerThenBothPlansAreFoughtAndTheDayComes) {
  Start(true);
  while (F.YasenPhase != 1050) Tick();
  const int day = F.SenNichi, turn = F.SenTurn;
  NextYoruYS();
  ASSERT_EQ(F.YasenStep, 1) << "the player is asked";
  EXPECT_EQ(F.KoudouKun, me);
  EXPECT_EQ(F.AiteKun, rival);
  F.KoujouCom = 0;
  NextYoruYS();
  EXPECT_EQ(F.YasenStep, 1) << "no answer yet: the question stands";
  F.KoujouCom = 5;
  YoruKougekiHouhou();
  for (const int step : {10, 20, 30}) {
    NextYoruYS();
    EXPECT_EQ(F.YasenStep, step);
  }
  EXPECT_NE(F.YoruSakusen[me], 0);
  EXPECT_NE(F.YoruSakusen[rival], 0);
  NextYoruYS();
  EXPECT_EQ(F.YasenPhase, 1100);
  EXPECT_EQ(F.YasenStep, 0);
  EXPECT_EQ(F.SenNichi, day + 1) << "the night ends a day";
  EXPECT_EQ(F.SenTurn, turn + 1);
}

TEST_F(FieldBattle, ANightRetreatEndsTheBattleAsTheDaysRetreatDoes) {
  struct Case {
    bool attacks;
    int code;
  };
  for (const Case c : {Case{true, 27}, Case{false, 7}}) {
    SCOPED_TRACE(c.attacks ? "attacking" : "defending");
    Start(c.attacks);
    retreatAtNight = true;
    while (F.YasenPhase != 1050 || F.YasenStep != 1) Tick();
    Tick();
    EXPECT_EQ(F.YasenStep, 201) << "the loser speaks first";
    EXPECT_EQ(F.SenKekka, c.code);
    EXPECT_EQ(F.HaibokuKun, me);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(F.YasenPhase, 1050);
  }
}

TEST_F(FieldBattle, AnArmyBeatenInTheNightEndsTheBattleAfterTheChart) {
  Start(true);
  while (F.YasenPhase != 1050 || F.YasenStep != 1) Tick();
  F.KoujouCom = 5;
  F.YoruSakusen[me] = 1;     // his raid
  F.YoruSakusen[rival] = 4;  // on a feast
  F.ShutsuHei[rival] = 1;
  NextYoruYS();
  NextYoruYS();
  ASSERT_EQ(F.YasenStep, 20);
  YoruShori();
  F.UchiteKun = u8(me);
  F.HigaiKun = u8(rival);
  HeisiShometsu();
  EXPECT_EQ(F.ShutsuHei[rival], 0);
  NextYoruYS();
  NextYoruYS();
  EXPECT_EQ(F.YasenStep, 201);
  EXPECT_EQ(F.ShouriKun, me);
}

}  // namespace
}  // namespace field_test
