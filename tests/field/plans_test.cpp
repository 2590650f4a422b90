// The strategist's plans: which plan he picks and when, whether his commander adopts it, whether
// the enemy sees it through, when it must be dropped, and what each does to the enemy.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "field/battle_end.h"
#include "field/combat.h"
#include "field/plans.h"
#include "field/steps.h"
#include "field_fixture.h"
#include "state/conventions.h"

namespace {

using namespace velmora;
using namespace velmora::test;

constexpr int kStrategist = 7, kEnemyStrategist = 8;
constexpr int kOfficer = 9;  // the defender's officer in slot 5

class Plans : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpArmies();
    Rng().Seed(11);
    F.ButaiBu[4][kKou] = kStrategist;
    F.BuGunshi[kStrategist] = 6;
    for (int kun : {kKou, kShu}) F.ButaiSuu[kun] = 3;
    F.KunHonkyo[kShu] = kCity;
    F.KunToshiSuu[kShu] = 2;
    SetKeiryakuTables();
  }
  // Every one of the strategist's twenty slots holds `plan`.
  void Knows(int plan) {
    for (int s = 1; s <= 20; ++s) F.BuKeiryaku[s][kStrategist] = u8(plan);
  }
  void OverAdvanced(int slot) {
    F.ButaiJoutai[F.ButaiBu[slot][kShu]] = kUnitOverAdvanced;
    SJoutaiCheck(kShu);
  }
  // The plan in preparation against the defender, aimed at his slot `slot`.
  void Preparing(int plan, int slot = 1, int turns = 1) {
    F.Keiryaku[kKou] = i16(plan);
    F.KeiryakuJunbi[kKou] = i16(turns);
    F.NeraiIchi[kKou] = u8(slot);
  }
};

TEST_F(Plans, ThePlansPlaceInTheListSetsItsTurns) {
  // Only slot 17 holds a plan; drawn from it, the plan takes four turns.
  F.BuKeiryaku[17][kStrategist] = 12;
  int seen = 0;
  for (int k = 0; k < 400; ++k) {
    const int plan = SelectKeiryaku();
    if (plan == 0) continue;
    ++seen;
    EXPECT_EQ(plan, 12);
    EXPECT_EQ(F.KeiryakuJunbi[kKou], 4);
  }
  EXPECT_GT(seen, 0);
}

TEST_F(Plans, DrivingTheEnemyOntoForestBringsFireAtOnceAndNoOtherChance) {
  F.BuGunshi[kStrategist] = 10;
  Knows(2);
  F.BuKeiryaku[3][kStrategist] = 15;
  F.BuKeiryaku[12][kStrategist] = 15;  // the first slot that holds it is the one taken
  F.Chikei[kShu] = kTerrainForest;
  OverAdvanced(2);  // a 突出叩き that a sharp strategist would otherwise take
  for (int k = 0; k < 50; ++k) {
    F.OidashiFlg[kKou] = 1;
    EXPECT_EQ(SelectKeiryaku(), 15);
    EXPECT_EQ(F.KeiryakuJunbi[kKou], 1);
  }
  // Without the drive the over-advanced unit is struck first.
  F.OidashiFlg[kKou] = 0;
  EXPECT_EQ(SelectKeiryaku(), 1);
  EXPECT_EQ(F.SaiyouNerai, 2);
  EXPECT_EQ(F.KeiryakuJunbi[kKou], 1);
}

TEST_F(Plans, AnEnemyUnitOutOfLineIsStruckUnlessTheWholeLineIs) {
  Knows(0);
  OverAdvanced(3);
  // Rated 6 against a draw of 1..10, he sees the chance six times in ten.
  int taken = 0;
  for (int k = 0; k < 100; ++k) {
    F.SaiyouNerai = 0;
    F.KeiryakuJunbi[kKou] = 0;
    if (SelectKeiryaku() != 1) continue;
    ++taken;
    EXPECT_EQ(F.SaiyouNerai, 3);
    EXPECT_EQ(F.KeiryakuJunbi[kKou], 1);
  }
  EXPECT_GT(taken, 40);
  EXPECT_LT(taken, 80);
  F.BuGunshi[kStrategist] = 10;
  for (int k = 0; k < 30; ++k) EXPECT_EQ(SelectKeiryaku(), 1);
  OverAdvanced(1);
  OverAdvanced(2);
  for (int k = 0; k < 30; ++k) EXPECT_EQ(SelectKeiryaku(), 0) << "all three out of line";
}

TEST_F(Plans, AStrategistRatedZeroNeverProposes) {
  F.BuGunshi[kStrategist] = 0;
  Knows(15);
  F.Chikei[kShu] = kTerrainForest;
  OverAdvanced(2);
  for (int k = 0; k < 200; ++k) {
    EXPECT_EQ(GunsiCheck(), 0);
    EXPECT_EQ(F.Keiryaku[kKou], 0);
    EXPECT_EQ(F.KeiryakuJunbi[kKou], 0);
  }
  // Rated 1, the fire needs no more.
  F.BuGunshi[kStrategist] = 1;
  F.ButaiJoutai[F.ButaiBu[2][kShu]] = kUnitNormal;
  SJoutaiCheck(kShu);
  EXPECT_EQ(GunsiCheck(), 1);
  EXPECT_EQ(F.Keiryaku[kKou], 15);
  // No strategist, or an order carried out next turn, and no plan is asked for.
  F.ButaiBu[4][kKou] = 0;
  EXPECT_EQ(GunsiCheck(), 0);
  F.ButaiBu[4][kKou] = kStrategist;
  F.ZenMeirei[kKou] = 12;
  EXPECT_EQ(GunsiCheck(), 0);
}

TEST_F(Plans, TheSmallPlansMustBeDoneBeforeNightfall) {
  struct Case {
    int plan, turns, phase;
    bool time;
  } cases[] = {
      {2, 1, 850, true},  {2, 1, 900, false}, {2, 2, 750, true},  {2, 2, 800, false},
      {5, 3, 650, true},  {5, 3, 700, false}, {1, 4, 550, true},  {1, 4, 600, false},
      // Five turns, from slot 19 or 20, never fit in a day.
      {3, 5, 100, false}, {6, 5, 950, true},  {19, 5, 950, true},
  };
  for (const Case& c : cases) {
    Preparing(c.plan, 1, c.turns);
    F.YasenPhase = i16(c.phase);
    EXPECT_EQ(NokoTurnCheck(), c.time) << c.plan << " " << c.turns << " " << c.phase;
  }
}

TEST_F(Plans, APlanIsDroppedOnceItsChanceHasPassed) {
  struct Case {
    const char* what;
    int plan, slot;
    std::function<void()> change;
    int dropped;
  } cases[] = {
      {"the unit fell back in line", 1, 2, [] {}, 1},
      {"the unit still out of line", 1, 2, [] { F.ButaiJoutai[5] = kUnitOverAdvanced; }, 0},
      {"the whole line out", 1, 2,
       [] { for (int bu : {4, 5, 6}) F.ButaiJoutai[bu] = kUnitOverAdvanced; }, 1},
      {"morale plans stand", 2, 1, [] { F.Shiki[kShu] = 0; }, 0},
      {"all confused already", 8, 1,
       [] { for (int bu : {4, 5, 6}) F.ButaiJoutai[bu] = kUnitConfused; }, 1},
      {"some still in order", 8, 1, [] { F.ButaiJoutai[4] = kUnitConfused; }, 0},
      {"no arrows to take", 11, 1, [] { F.Yumiya[kShu] = 0; }, 1},
      {"arrows left", 11, 1, [] {}, 0},
      {"the officer is gone", 14, 5, [] {}, 1},
      {"the officer is there", 14, 5, [] { F.ButaiBu[5][kShu] = kOfficer; }, 0},
      {"off the forest", 15, 1, [] { F.Chikei[kShu] = kTerrainRiver; }, 1},
      {"in the forest", 15, 1, [] { F.Chikei[kShu] = kTerrainForest; }, 0},
      {"off the river", 16, 1, [] {}, 1},
      {"on the river", 16, 1, [] { F.Chikei[kShu] = kTerrainRiver; }, 0},
      {"on the mountain", 17, 1, [] {}, 0},
      {"off the mountain", 17, 1, [] { F.Chikei[kShu] = kTerrainPlain; }, 1},
      {"the enemy still below", 18, 1,
       [] { F.Chikei[kKou] = kTerrainMountain; F.Chikei[kShu] = kTerrainPlain; }, 0},
      {"we came down", 18, 1, [] { F.Chikei[kShu] = kTerrainPlain; }, 1},
      {"captures and desertion stand", 19, 2, [] { F.ButaiBu[2][kShu] = 0; }, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Preparing(c.plan, c.slot);
    c.change();
    SJoutaiCheck(kShu);
    EXPECT_EQ(KeiryakuFuka(), c.dropped) << c.what;
  }
  // Nothing left to prepare is nothing to carry out.
  Preparing(2, 1, 0);
  EXPECT_EQ(KeiryakuFuka(), 1);
  // A plan in preparation is not replaced: GunsiCheck only says whether to drop it.
  F.ZenMeirei[kKou] = kOrderPlan;
  Preparing(16, 1, 2);
  EXPECT_EQ(GunsiCheck(), 2);
  F.Chikei[kShu] = kTerrainRiver;
  EXPECT_EQ(GunsiCheck(), 0);
  EXPECT_EQ(F.Keiryaku[kKou], 16);
  EXPECT_EQ(F.KeiryakuJunbi[kKou], 2);
}

// 離反 tempts a wing leader at half his discontent limit or more, counted with 20 to spare.
TEST_F(Plans, AWingLeaderHalfwayToHisLimitMayDesert) {
  Knows(19);
  F.ButaiBu[3][kKou] = 0;
  F.ButaiSuu[kKou] = 2;
  struct Case {
    int fuman2, limit2, fuman3, limit3;
    int slot;  // 0: no plan
  } cases[] = {
      {30, 100, 0, 100, 2},  {29, 100, 0, 100, 0},  {0, 100, 30, 100, 3},
      {40, 100, 60, 100, 3}, {30, 100, 30, 100, 2},  // a tie goes to slot 2
      // A limit of 0 or less is reached already: the surest of all.
      {0, 0, 80, 100, 2},    {0, 100, 0, -5, 3},
  };
  for (const Case& c : cases) {
    F.BuFuman[5] = i16(c.fuman2);
    F.BuFumanGen[5] = i16(c.limit2);
    F.BuFuman[6] = i16(c.fuman3);
    F.BuFumanGen[6] = i16(c.limit3);
    F.SaiyouNerai = 0;
    const int plan = SelectKeiryaku();
    EXPECT_EQ(plan, c.slot != 0 ? 19 : 0) << c.fuman2 << "/" << c.limit2;
    EXPECT_EQ(F.SaiyouNerai, c.slot) << c.fuman2 << "/" << c.limit2;
  }
  // With three leading units of his own the army has no room for him.
  F.ButaiBu[3][kKou] = 3;
  F.ButaiSuu[kKou] = 3;
  F.BuFuman[5] = 90;
  EXPECT_EQ(SelectKeiryaku(), 0);
}

TEST_F(Plans, TheLastCityIsNeverPlottedFor) {
  Knows(10);
  F.KunToshiSuu[kShu] = 1;
  for (int k = 0; k < 50; ++k) EXPECT_EQ(SelectKeiryaku(), 0);
  F.KunToshiSuu[kShu] = 2;
  EXPECT_EQ(SelectKeiryaku(), 10);
}

// The computer side (the defender here) weighs its strategist's plan.
TEST_F(Plans, TheComputerAdoptsByItsCommanderAndStrategists) {
  struct Case {
    const char* what;
    std::function<void()> field;
    bool ever, always;
  } cases[] = {
      {"an able strategist, a modest commander", [] {}, true, true},
      {"on burning ground", [] { F.Chikei[kShu] = kTerrainBurning; }, false, false},
      {"in disorder", [] { F.KonranSuu[kShu] = 2; }, false, false},
      {"one unit confused of three", [] { F.KonranSuu[kShu] = 1; }, true, true},
      {"encircling", [] { F.ZenMeirei[kShu] = kOrderEncircle; }, false, false},
      {"against a small army", [] { F.ShutsuHei[kKou] = 2999; }, false, false},
      {"a proud commander", [] { F.BuShogun[4] = 20; }, false, false},
      {"without a strategist", [] { F.ButaiBu[4][kShu] = 0; }, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    F.KoudouKun = F.TekiKun = kShu;
    F.AiteKun = kKou;
    F.ButaiBu[4][kShu] = kEnemyStrategist;
    F.BuGunshi[kEnemyStrategist] = 6;
    F.BuGunshi[kStrategist] = 0;
    F.BuShogun[4] = 0;
    c.field();
    bool ever = false, always = true;
    for (int k = 0; k < 100; ++k) {
      F.Keiryaku[kShu] = 3;
      F.KeiryakuJunbi[kShu] = 2;
      F.SaiyouNerai = 2;
      F.NeraiIchi[kShu] = 0;
      const bool adopted = SaiyouAlgo();
      ever |= adopted;
      always &= adopted;
      if (adopted) {
        EXPECT_EQ(F.NeraiIchi[kShu], 2) << c.what;
      } else {
        EXPECT_EQ(F.Keiryaku[kShu], 0) << c.what;
        EXPECT_EQ(F.KeiryakuJunbi[kShu], 0) << c.what;
        EXPECT_EQ(F.SaiyouNerai, 0) << c.what;
      }
    }
    EXPECT_EQ(ever, c.ever) << c.what;
    EXPECT_EQ(always, c.always) << c.what;
  }
}

TEST_F(Plans, TheEnemyStrategistSeesThroughAllButADesertion) {
  F.ButaiBu[4][kShu] = kEnemyStrategist;
  F.BuGunshi[kEnemyStrategist] = 6;
  F.BuGunshi[kStrategist] = 0;
  int seen = 0;
  for (int k = 0; k < 100; ++k) {
    Preparing(19, 2, 0);
    EXPECT_FALSE(BougyoSeihi()) << "離反";
    Preparing(2, 1, 0);
    seen += BougyoSeihi();
  }
  EXPECT_EQ(seen, 100) << "11 against 1..10";
  F.ButaiBu[4][kShu] = 0;
  for (int k = 0; k < 100; ++k) EXPECT_FALSE(BougyoSeihi()) << "no strategist";
}

TEST_F(Plans, EachPlanStrikesTheEnemyAsItShould) {
  struct Case {
    int plan, slot;
    std::function<void()> before;
    std::function<std::string()> check;  // empty when all is as it should be
  };
  auto is = [](const char* what, long got, long want) {
    return got == want ? std::string()
                       : std::string(what) + " " + std::to_string(got) + " not " +
                             std::to_string(want) + "; ";
  };
  const Case cases[] = {
      {1, 2, [] { F.ButaiJoutai[5] = kUnitOverAdvanced; },
       [&] { return is("state", F.ButaiJoutai[5], kUnitConfused) +
                    is("damage", F.Higai[kShu], 833) + is("confused", F.KonranSuu[kShu], 1); }},
      {2, 1, [] {}, [&] { return is("morale", F.Shiki[kShu], 54); }},
      {3, 1, [] {}, [&] { return is("damage", F.Higai[kShu], 1500); }},
      {4, 3, [] {},
       [&] { return is("state", F.ButaiJoutai[6], kUnitConfused) + is("damage", F.Higai[kShu], 0); }},
      {5, 1, [] {}, [&] { return is("formation", F.Jin[kShu], 0); }},
      {6, 1, [] {}, [&] { return is("morale", F.Shiki[kShu], 42); }},
      {7, 1, [] {}, [&] { return is("damage", F.Higai[kShu], 0) + is("morale", F.Shiki[kShu], 60); }},
      {8, 1, [] {}, [&] { return is("confused", F.KonranSuu[kShu], 3) + is("formation", F.Jin[kShu], 3); }},
      {9, 1, [] {},
       [&] { return is("confused", F.KonranSuu[kShu], 3) + is("formation", F.Jin[kShu], 0) +
                    is("damage", F.Higai[kShu], 3000); }},
      {10, 1, [] {}, [&] { return is("won", F.KeiryakuZenmetsu, 1); }},
      {11, 1, [] {}, [&] { return is("ours", F.Yumiya[kKou], 25) + is("theirs", F.Yumiya[kShu], 15); }},
      // What our quivers cannot hold stays with the enemy.
      {11, 1, [] { F.Yumiya[kKou] = 97; F.Yumiya[kShu] = 40; },
       [&] { return is("ours", F.Yumiya[kKou], 99) + is("theirs", F.Yumiya[kShu], 38); }},
      {11, 1, [] { F.Yumiya[kShu] = 10; },  // a quarter of 10 is 2, the half to even
       [&] { return is("ours", F.Yumiya[kKou], 22) + is("theirs", F.Yumiya[kShu], 8); }},
      {12, 1, [] {}, [&] { return is("damage", F.Higai[kShu], 0); }},
      // Taking a wing leader takes his unit away; taking an officer does not.
      {13, 3, [] {},
       [&] { return is("taken", F.HokakuSuu[kKou], 1) + is("who", F.HokakuBu[1][kKou], 6) +
                    is("slot", F.ButaiBu[3][kShu], 0) + is("units", F.ButaiSuu[kShu], 2); }},
      {14, 5, [] { F.ButaiBu[5][kShu] = kOfficer; },
       [&] { return is("taken", F.HokakuSuu[kKou], 1) + is("who", F.HokakuBu[1][kKou], kOfficer) +
                    is("slot", F.ButaiBu[5][kShu], 0) + is("units", F.ButaiSuu[kShu], 3); }},
      {15, 1, [] { F.Chikei[kShu] = kTerrainForest; },
       [&] { return is("ground", F.Chikei[kShu], kTerrainBurning) + is("damage", F.Higai[kShu], 2500); }},
      {16, 1, [] {}, [&] { return is("damage", F.Higai[kShu], 3333); }},
      {17, 1, [] {}, [&] { return is("morale", F.Shiki[kShu], 30); }},
      {18, 1, [] {}, [&] { return is("damage", F.Higai[kShu], 3333); }},
      {19, 2,
       [] {
         F.ButaiBu[3][kKou] = 0;
         F.ButaiSuu[kKou] = 2;
         F.ButaiJoutai[5] = kUnitConfused;
       },
       [&] { return is("joined", F.ButaiBu[3][kKou], 5) + is("left", F.ButaiBu[2][kShu], 0) +
                    is("ours", F.ButaiSuu[kKou], 3) + is("theirs", F.ButaiSuu[kShu], 2) +
                    is("state", F.ButaiJoutai[5], kUnitNormal) + is("damage", F.Higai[kShu], 2500); }},
  };
  for (const Case& c : cases) {
    SetUp();
    Preparing(c.plan, c.slot, 0);
    c.before();
    SJoutaiCheck(kShu);
    KeiryakuJikkou();
    EXPECT_EQ(c.check(), "") << "plan " << c.plan;
  }
}

// 城奪取 carried out by the defender routs the attacker at once: the chain of the defender's
// win by a plan.
TEST_F(Plans, TheDefendersCastlePlanEndsTheWar) {
  F.KoudouKun = kShu;
  F.AiteKun = kKou;
  F.Keiryaku[kShu] = 10;
  KeiryakuJikkou();
  ASSERT_TRUE(F.KeiryakuZenmetsu);
  EXPECT_EQ(ZenmetsuCheck2(), 83) << "the player attacked and the computer's plan won";
  EXPECT_EQ(F.YasenStep, 300);
}

}  // namespace
