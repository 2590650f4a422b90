// What an attack and a volley kill, and losses applied soldier by soldier with the front of
// figures on the field moving up.
#include <gtest/gtest.h>

#include <vector>

#include "field/combat.h"
#include "field/field_fixture.h"
#include "field/orders.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using namespace velmora::test;

// Each case changes a few factors from the plain 80. Morale meter 5, three over-advanced units and
// three confused enemy units at Jin 0 together give 80 x 16 = 1280. Three confused units of its
// own give 24. Fatigue meter 6 makes the base (4 - 6 + 6) x 8 = 32, and a charge gives 1.5 x, or
// 120.
TEST(YasenAttack, MultipliesTheBaseBlowByEachFactor) {
  struct Case {
    const char* what;
    int shikiMeter, ownOverAdvanced, ownConfused, enemyConfused, enemyJin;
    int order, enemyOrder;
    int ownTroops, enemyTroops;
    int hirouMeter;
    int damage;
  };
  // The generalship 4 and no fatigue give a base blow of (4 - 0 + 6) x 8 = 80.
  const Case cases[] = {
      {"the plain case", 0, 0, 0, 0, 4, kOrderAttack, kOrderNone, 10000, 10000, 0, 80},
      {"full morale, three units over-advanced, three enemy units confused, no formation: 16x",
       5, 3, 0, 3, 0, kOrderAttack, kOrderNone, 10000, 10000, 0, 1280},
      {"its own three confused units weaken it", 0, 0, 3, 0, 4, kOrderAttack, kOrderNone, 10000,
       10000, 0, 24},
      {"fatigue lowers the base", 0, 0, 0, 0, 4, kOrderAttack, kOrderNone, 10000, 10000, 6, 32},
      {"a charge's factor", 0, 0, 0, 0, 4, kOrderCharge, kOrderNone, 10000, 10000, 0, 120},
      {"an encirclement with twice the enemy's troops (r = 20)", 0, 0, 0, 0, 4, kOrderEncircle,
       kOrderNone, 20000, 10000, 0, 96},
      {"an encirclement at r = 21", 0, 0, 0, 0, 4, kOrderEncircle, kOrderNone, 21000, 10000, 0,
       120},
      {"an encirclement at r = 41", 0, 0, 0, 0, 4, kOrderEncircle, kOrderNone, 41000, 10000, 0,
       240},
      {"an encirclement of an empty army takes the top factor", 0, 0, 0, 0, 4, kOrderEncircle,
       kOrderNone, 10000, 0, 0, 240},
      {"a parry takes two thirds, rounded", 0, 0, 0, 0, 4, kOrderAttack, kOrderParry, 10000,
       10000, 0, 53},
      {"a defence takes half", 0, 0, 0, 0, 4, kOrderAttack, kOrderDefendCounter, 10000, 10000, 0,
       40},
  };
  // For an encirclement, r is ten times own troops over enemy troops. An r of 20 gives 96 and 21
  // gives 120; 41 gives 240, and so does an enemy of none. A parry's 80 x 2 / 3 = 53.3 rounds to
  // 53. Every case starts again from SetUpArmies.
  for (const Case& c : cases) {
    SetUpArmies();
    F.ShikiMeter[kKou] = i16(c.shikiMeter);
    F.TosshutsuSuu[kKou] = i16(c.ownOverAdvanced);
    F.KonranSuu[kKou] = i16(c.ownConfused);
    F.KonranSuu[kShu] = i16(c.enemyConfused);
    F.Jin[kShu] = i16(c.enemyJin);
    F.Meirei[kKou] = i16(c.order);
    F.Meirei[kShu] = i16(c.enemyOrder);
    F.ShutsuHei[kKou] = c.ownTroops;
    F.ShutsuHei[kShu] = c.enemyTroops;
    F.HirouMeter[kKou] = i16(c.hirouMeter);
    EXPECT_EQ(YasenAttack(), c.damage) << c.what;
  }
}

// Ten blocks of archers with full arrows and training kill 1000 and use one arrow per block, so 20
// arrows leave 10. Five arrows cover half the blocks and kill 500; half training or a defending
// enemy also halves the kill.
TEST(Volley, KillsATenthOfTheArchersScaledByTrainingAndArrowsAndUsesOneArrowABlock) {
  struct Case {
    const char* what;
    int arrows, training, enemyOrder;
    int damage, arrowsLeft;
  };
  const Case cases[] = {
      {"a full volley of 10 blocks", 20, 100, kOrderNone, 1000, 10},
      {"5 arrows for 10 blocks: half", 5, 100, kOrderNone, 500, 0},
      {"no arrows: none", 0, 100, kOrderNone, 0, 0},
      {"half trained", 20, 50, kOrderNone, 500, 10},
      {"into a defending enemy", 20, 100, kOrderDefend, 500, 10},
  };
  for (const Case& c : cases) {
    SetUpArmies();
    // The armies are set kArmiesApart before the arrows order runs through MeireiJikkou, which
    // leaves the volley's kill in F.Higai[kShu].
    F.Hanare = kArmiesApart;
    F.Yumiya[kKou] = c.arrows;
    F.KunKunren[kKou] = c.training;
    F.Meirei[kShu] = i16(c.enemyOrder);
    F.Meirei[kKou] = kOrderArrows;
    MeireiJikkou();
    EXPECT_EQ(F.Higai[kShu], c.damage) << c.what;
    EXPECT_EQ(F.Yumiya[kKou], c.arrowsLeft) << c.what;
  }
}

TEST(MeireiHirouTsuika, AddsTheOrdersFatigueUpTo100ButNotForRest) {
  struct Case { int order, before, after, meter; };
  // All-out fatigue stops at 100 from 95 with meter 6, reform raises 0 to 3 with meter 1, and rest
  // leaves 50 with meter 0.
  for (const Case c : {Case{kOrderAllOut, 95, 100, 6}, Case{kOrderReform, 0, 3, 1},
                       Case{kOrderRest, 50, 50, 0}}) {
    SetUpArmies();
    F.Meirei[kKou] = i16(c.order);
    F.Hirou[kKou] = i16(c.before);
    MeireiHirouTsuika();
    EXPECT_EQ(F.Hirou[kKou], c.after) << "order " << c.order;
    EXPECT_EQ(F.HirouMeter[kKou], c.meter) << "order " << c.order;
  }
}

// The hooks of the screen, recording the troops left each time they are called.
std::vector<int> gUsedUp, gMovedUp;

// Empties both vectors, then installs two hooks that record the lord's F.ShutsuHei at each call:
// the first into gUsedUp, the second into gMovedUp.
void SetRecordingView() {
  gUsedUp.clear();
  gMovedUp.clear();
  SetLossView({[](int lord) { gUsedUp.push_back(F.ShutsuHei[lord]); },
               [](int lord) { gMovedUp.push_back(F.ShutsuHei[lord]); }});
}

class Losses : public testing::Test {
 protected:
  // Seed 11 makes each loss split the same way on every run; kKou strikes and kShu takes the
  // losses.
  void SetUp() override {
    SetUpArmies();
    SetRecordingView();
    Rng().Seed(11);
    F.UchiteKun = kKou;
    F.HigaiKun = kShu;
  }
  // Empty hooks on teardown, so no later test writes into the vectors.
  void TearDown() override { SetLossView({}); }
};

TEST_F(Losses, ALossOf4500On10000RenewsTheFrontOnceFrom6000) {
  F.Higai[kShu] = 4500;
  HeisiShometsu();
  // Both hooks fired once, when ShutsuHei stood at 6000, so the first front ran out there and the
  // last 500 came off the renewed one.
  EXPECT_EQ(gUsedUp, std::vector<int>{6000});
  EXPECT_EQ(gMovedUp, std::vector<int>{6000});
  EXPECT_EQ(F.HyoujiHei[2], 6000);
  EXPECT_EQ(F.HyoujiHei[1], 10000);
  EXPECT_EQ(F.ShutsuHei[kShu], 5500);
  EXPECT_EQ(F.GamenHei[kShu], 3500);
  EXPECT_EQ(F.Higai[kShu], 0);
  EXPECT_EQ(F.SishaSuu[1], 4500);
  EXPECT_EQ(F.SishaSuu[0], 0);
  EXPECT_EQ(F.HigaiKei[kShu], 4500);
  EXPECT_EQ(F.HigaiNichi[kShu], 4500);
  EXPECT_EQ(F.HoryoHei[kKou] + F.FushouKei[kShu] + F.SishaKei[kShu], 4500);
}

TEST_F(Losses, ALossLargerThanTheArmyEndsAtZero) {
  F.ShutsuHei[kShu] = 3000;
  F.GamenHei[kShu] = 3000;
  F.Higai[kShu] = 5000;
  HeisiShometsu();
  EXPECT_EQ(F.ShutsuHei[kShu], 0);
  EXPECT_EQ(F.GamenHei[kShu], 0);
  EXPECT_EQ(F.Higai[kShu], 0);
  // Only the 3000 soldiers actually present count as lost.
  EXPECT_EQ(F.HigaiKei[kShu], 3000);
  EXPECT_EQ(F.HyoujiHei[2], 0);
  EXPECT_EQ(gUsedUp, std::vector<int>{0});
  EXPECT_TRUE(gMovedUp.empty()) << "no front is left to move up";
}

TEST_F(Losses, AnEmptyArmyLosesNothing) {
  F.ShutsuHei[kShu] = 0;
  F.GamenHei[kShu] = 0;
  F.Higai[kShu] = 700;
  HeisiShometsu();
  EXPECT_EQ(F.ShutsuHei[kShu], 0);
  // Higai is cleared even though nothing was lost, and no hook runs.
  EXPECT_EQ(F.Higai[kShu], 0);
  EXPECT_EQ(F.HigaiKei[kShu], 0);
  EXPECT_TRUE(gUsedUp.empty());
}

TEST_F(Losses, InTheFieldAboutOneInFiveGoesOverAndAtTheWallsNone) {
  struct Case { int keitai, lost; double overShare, woundedShare; };
  for (const Case c : {Case{2, 20000, 0.2, 0.2}, Case{3, 20000, 0.0, 0.5}}) {
    // Calling SetUp again resets the armies, hooks and seed for each case.
    SetUp();
    F.SenKeitai = i16(c.keitai);
    F.ShutsuHei[kShu] = 50000;
    F.GamenHei[kShu] = 1000;
    F.Higai[kShu] = c.lost;
    HeisiShometsu();
    SCOPED_TRACE(testing::Message() << "kind " << c.keitai);
    // 20000 draws: two per cent is over five standard deviations.
    EXPECT_NEAR(F.HoryoHei[kKou], c.overShare * c.lost, 0.02 * c.lost);
    if (c.overShare == 0) {
      EXPECT_EQ(F.HoryoHei[kKou], 0);
    }
    EXPECT_NEAR(F.FushouKei[kShu], c.woundedShare * c.lost, 0.02 * c.lost);
    EXPECT_EQ(F.HoryoHei[kKou] + F.FushouKei[kShu] + F.SishaKei[kShu], c.lost);
    // A garrison's front is renewed without the field's move-up.
    EXPECT_EQ(gUsedUp.size(), c.keitai == 2 ? 5u : 20u);
    // The field renews its front five times for 20000 lost, with five move-ups, while the walls
    // renew it twenty times with none.
    EXPECT_EQ(gMovedUp.size(), c.keitai == 2 ? 5u : 0u);
  }
}

TEST_F(Losses, ABurningArmyLosesATenthStruckByTheOtherSide) {
  F.KoudouKun = kShu;
  F.AiteKun = kKou;
  F.Chikei[kShu] = kTerrainBurning;
  F.ShutsuHei[kShu] = 12345;
  F.Meirei[kShu] = kOrderAttack;
  ASSERT_TRUE(MorimoeCheck());
  ShousiShori();
  // A tenth of 12345 in integer division is 1234, struck by AiteKun, the other side.
  EXPECT_EQ(F.ShutsuHei[kShu], 12345 - 1234);
  EXPECT_EQ(F.HigaiKun, kShu);
  EXPECT_EQ(F.UchiteKun, kKou);
  EXPECT_EQ(F.HigaiKei[kShu], 1234);

  // In panic the army loses its tenth by its own order instead of the fire's.
  F.Meirei[kShu] = kOrderPanic;
  // Panic, or any terrain other than burning, leaves MorimoeCheck false.
  EXPECT_FALSE(MorimoeCheck());
  F.Chikei[kShu] = kTerrainForest;
  F.Meirei[kShu] = kOrderAttack;
  EXPECT_FALSE(MorimoeCheck());
}

}  // namespace
