// The commanders' battle decisions: the urgent orders, the chain the tactic type runs, the tactic
// table's rules in their order, the last adjustment and the computer keeping its course.
#include <gtest/gtest.h>

#include <functional>

#include "field/decisions.h"
#include "field/field_fixture.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using namespace velmora::test;

// The tactic type given to every 大将 by SetUpDecision; the tests index JinkeiAlgo1 and KougekiHyou
// by it, so a new value must be matched by the columns those tests fill.
constexpr int kType = 1;

// The attacker (the player) decides after a charge, engaged with an enemy who attacked; every
// 大将 is of tactic type 1, and every roll of the tactic table gives the same order for a
// situation, so each rule can be told by its answer.
void SetUpDecision() {
  SetUpArmies();
  // Generals 1 to 6 all share one tactic type, so any case that wants another type overrides a
  // single entry, such as BuSenpou[4] or the first general of kKou.
  for (int bu = 1; bu <= 6; ++bu) F.BuSenpou[bu] = kType;
  // Index 0 is never copied because the loop below starts at 1; entry s is the order every roll
  // gives for situation s, so entry 13, which is 41, is what the StandardAlgo fallback cases
  // expect.
  const int bySituation[18] = {0, 31, 32, 21, 22, 5, 0, 3, 4, 54, 51, 0, 53, 41, 55, 56, 61, 57};
  // Every roll from 1 to 10 and every type from 1 to 6 get the same row, so the random roll cannot
  // change an answer.
  for (int roll = 1; roll <= 10; ++roll)
    for (int t = 1; t <= 6; ++t)
      for (int s = 1; s <= 17; ++s) F.JinkeiAlgo1[roll][t][s] = u8(bySituation[s]);
  // kShu's current and previous order are both an attack, so no rule keyed on a change in its
  // order fires unless a case sets one.
  F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderAttack;
  // kKou's previous order is a charge, which is the "after a charge" of the setup.
  F.ZenMeirei[kKou] = kOrderCharge;
}

// The defender decides instead: the computer's side.
void DefenderDecides() {
  // Swapping KoudouKun and AiteKun makes kShu the side that decides; fields keyed by side then
  // have to be set on the other index.
  F.KoudouKun = kShu;
  F.AiteKun = kKou;
  // kKou's current and previous orders become an attack, matching what SetUpDecision gave kShu, so
  // the two sides start out mirrored.
  F.Meirei[kKou] = F.ZenMeirei[kKou] = kOrderAttack;
  F.ZenMeirei[kShu] = kOrderAttack;
}

// Each case sets the previous order of kKou, kShu's current order, the distance and the arrows
// left, and expects YuusenAlgo's answer, with 0 meaning no urgent order.
TEST(YuusenAlgo, UrgentOrders) {
  struct Case {
    const char* what;
    int last, theirOrder, hanare, arrows;
    int answer;
  };
  const Case cases[] = {
      {"after 次回休憩 apart: rest", kOrderRestNext, kOrderAttack, kArmiesApart, 20, kOrderRest},
      {"after 次回休憩 engaged: nothing urgent", kOrderRestNext, kOrderAttack, kArmiesEngaged, 20, 0},
      {"after 次回陣直: reform", kOrderReformNext, kOrderAttack, kArmiesEngaged, 20, kOrderReform},
      {"after 次回移動: move", kOrderMoveNext, kOrderAttack, kArmiesEngaged, 20, kOrderMove},
      {"after 次回弓矢: shoot", kOrderArrowsNext, kOrderAttack, kArmiesApart, 0, kOrderArrows},
      {"the enemy draws back: shoot after him", kOrderAttack, kOrderMoveNext, kArmiesApart, 20,
       kOrderArrows},
      {"the enemy draws back, no arrows: rest", kOrderAttack, kOrderRestNext, kArmiesApart, 0,
       kOrderRest},
      {"nothing urgent", kOrderAttack, kOrderCharge, kArmiesEngaged, 20, 0},
  };
  // Every case starts from a fresh SetUpDecision, so settings from one case never carry over into
  // the next.
  for (const Case& c : cases) {
    SetUpDecision();
    F.ZenMeirei[kKou] = i16(c.last);
    F.Meirei[kShu] = i16(c.theirOrder);
    F.Hanare = i16(c.hanare);
    F.Yumiya[kKou] = c.arrows;
    EXPECT_EQ(YuusenAlgo(), c.answer) << c.what;
  }
}

// Each slot and distance pair runs 200 seeded draws, so the counts can be reproduced from one run
// to the next.
TEST(YuusenAlgo, BurningGroundPanicsOnlyBeforeTheLastSlotsOfTheDay) {
  for (int phase : {150, 900, 950}) {
    for (int hanare : {kArmiesApart, kArmiesEngaged}) {
      int panics = 0, moves = 0;
      for (int i = 0; i < 200; ++i) {
        SetUpDecision();
        Rng().Seed(std::uint64_t(i));
        // With a generalship of 0, about 120 of the 200 draws should panic and about 80 should
        // move; the bounds below of more than 80 and more than 40 leave a wide margin on both
        // sides.
        F.BuShogun[kKouGeneral[1]] = 0;  // keeps his head 4 in 10
        F.YasenPhase = i16(phase);
        F.Hanare = i16(hanare);
        F.Chikei[kKou] = kTerrainBurning;
        const int order = YuusenAlgo();
        if (order == kOrderPanic) {
          ++panics;
        } else {
          // A side that does not panic moves off when apart but falls back and moves when engaged,
          // and in both cases it heads for any other ground.
          EXPECT_EQ(order, hanare == kArmiesApart ? kOrderMove : kOrderFallBackMove);
          EXPECT_EQ(F.IdouSaki[kKou], kMoveToAnyOther);
          ++moves;
        }
      }
      // This trace covers only the expectations after it, so the slot and distance are added to
      // the count checks below, not to the checks made inside the loop.
      SCOPED_TRACE(testing::Message() << "slot " << phase << ", hanare " << hanare);
      if (phase == 150) {
        EXPECT_GT(panics, 80);
        EXPECT_GT(moves, 40);
      } else {
        // At slots 900 and 950 no draw may panic at all.
        EXPECT_EQ(panics, 0);
      }
    }
  }
}

// Each listed order is turned into either an all-out attack or a charge when kShu encircles, and
// the test checks how often each comes up.
TEST(KariSakuKahi, AnEncircledArmyAttacksInsteadOfDrawingBack) {
  for (int order : {kOrderFallBackReform, kOrderFallBackArrows, kOrderRestNext,
                    kOrderReformNext, kOrderMoveNext, kOrderArrowsNext}) {
    SetUpDecision();
    // The seed comes from the order code, so each order gets its own stream, and a run can be
    // repeated.
    Rng().Seed(std::uint64_t(order));
    F.Meirei[kShu] = kOrderEncircle;
    int allOut = 0;
    // With 2000 draws at p = 0.7 the standard deviation of the share is about 0.01, so the
    // tolerance of 0.04 is about four deviations wide.
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
      const int x = kariSakuKahi(order);
      ASSERT_TRUE(x == kOrderAllOut || x == kOrderCharge) << order << " became " << x;
      allOut += x == kOrderAllOut;
    }
    EXPECT_NEAR(double(allOut) / kDraws, 0.70, 0.04) << "order " << order;
  }
  // kariSakuKahi is called again after a fresh setup to show that a plain fallback and an attack
  // pass through unchanged under encirclement.
  SetUpDecision();
  F.Meirei[kShu] = kOrderEncircle;
  EXPECT_EQ(kariSakuKahi(kOrderFallBack), kOrderFallBack) << "後退 is not adjusted";
  EXPECT_EQ(kariSakuKahi(kOrderAttack), kOrderAttack);
}

TEST(KariSakuKahi, NoNextTimeOrderBeforeNightAndCalmFirst) {
  SetUpDecision();
  // At slots 900 and 950 a next-time order turns into an attack, while an order that falls back
  // and reforms stays as it is.
  for (int phase : {900, 950}) {
    F.YasenPhase = i16(phase);
    EXPECT_EQ(kariSakuKahi(kOrderReformNext), kOrderAttack);
    EXPECT_EQ(kariSakuKahi(kOrderFallBackReform), kOrderFallBackReform);
  }
  // At slot 850 a next-time order is still allowed.
  F.YasenPhase = 850;
  EXPECT_EQ(kariSakuKahi(kOrderReformNext), kOrderReformNext);
  // One confused unit turns a next-time rest into calming, but a plain rest is left alone.
  F.KonranSuu[kKou] = 1;
  EXPECT_EQ(kariSakuKahi(kOrderRestNext), kOrderCalm);
  EXPECT_EQ(kariSakuKahi(kOrderRest), kOrderRest);
}

// SeikanAlgo returns true when the deciding computer side keeps its current order; each case
// changes one condition from a baseline in which it keeps.
TEST(SeikanAlgo, TheComputerKeepsItsCourseUnlessTheFieldForbids) {
  struct Case {
    const char* what;
    std::function<void()> set;
    bool keeps;
  };
  const Case cases[] = {
      {"an attack while engaged is kept", [] {}, true},
      {"burning ground", [] { F.Chikei[kShu] = kTerrainBurning; }, false},
      {"one steady leading unit left",
       [] { F.ButaiSuu[kShu] = 3, F.KonranSuu[kShu] = 2; }, false},
      {"two steady leading units left",
       [] { F.ButaiSuu[kShu] = 3, F.KonranSuu[kShu] = 1; }, true},
      {"a plan order with nothing in preparation",
       [] { F.ZenMeirei[kShu] = F.Meirei[kShu] = kOrderPlan; }, false},
      {"an order that may not be kept (an attack while apart)",
       [] { F.Hanare = kArmiesApart; }, false},
      {"encircled, type 2", [] { F.Meirei[kKou] = kOrderEncircle, F.BuSenpou[4] = 2; }, false},
      {"encircled, type 3", [] { F.Meirei[kKou] = kOrderEncircle, F.BuSenpou[4] = 3; }, true},
      {"encircled, type 6, already breaking out",
       [] {
         // Current and previous order are both a break-out, so the kept order is one already under
         // way.
         F.Meirei[kKou] = kOrderEncircle, F.BuSenpou[4] = 6;
         F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderBreakThrough;
       },
       true},
      {"a plan one turn from ready", [] { F.KeiryakuJunbi[kShu] = 1; }, true},
      {"a plan further off, formation above half",
       [] { F.KeiryakuJunbi[kShu] = 3, F.Jin[kShu] = 3, F.JinMax[kShu] = 4; }, true},
      {"a plan further off, formation at half",
       [] { F.KeiryakuJunbi[kShu] = 3, F.Jin[kShu] = 2, F.JinMax[kShu] = 4; }, false},
  };
  // The fixed setup comes first and c.set() last, so each case's change overrides the baseline.
  for (const Case& c : cases) {
    SetUpDecision();
    DefenderDecides();
    // This sets again the attack SetUpDecision gave kShu, so the baseline does not depend on what
    // DefenderDecides leaves.
    F.Meirei[kShu] = kOrderAttack;
    // Three units is the baseline, so confusion counts of 2 and 1 leave one and two steady units.
    F.ButaiSuu[kShu] = 3;
    c.set();
    EXPECT_EQ(SeikanAlgo(), c.keeps) << c.what;
  }
}

// Each case sets up one situation and expects the table entry for it, which shows which rule
// matched first; some cases also check the position aimed at.
TEST(StandardAlgo, TheRulesInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void()> set;
    int answer;
    // When it is nonzero, it is checked against NeraiIchi of whichever side decided.
    int aim = 0;  // NeraiIchi of the attacker afterwards, when nonzero
  };
  const Case cases[] = {
      {"apart, arrows left", [] { F.Hanare = kArmiesApart; }, 31},
      {"apart, the enemy in a forest: fire arrows",
       [] { F.Hanare = kArmiesApart, F.Chikei[kShu] = kTerrainForest; }, 32},
      {"apart, the volley repeats: the fallback",
       [] { F.Hanare = kArmiesApart, F.ZenMeirei[kKou] = 31; }, 21},
      {"apart, the fallback even when it repeats",
       [] { F.Hanare = kArmiesApart, F.Yumiya[kKou] = 0, F.ZenMeirei[kKou] = 21; }, 21},
      {"the enemy charges, off the favourite ground", [] { F.Meirei[kShu] = kOrderCharge; }, 57},
      {"the enemy charges, on the favourite ground",
       [] { F.Meirei[kShu] = kOrderCharge, F.Chikei[kKou] = kTerrainRiver; }, 41},
      {"the enemy strikes at the weakest", [] { F.Meirei[kShu] = kOrderStrikeWeakest; }, 55},
      {"encircled", [] { F.Meirei[kShu] = kOrderEncircle; }, 56},
      {"encircled, the break-out repeats",
       [] { F.Meirei[kShu] = kOrderEncircle, F.ZenMeirei[kKou] = 56; }, 41},
      {"a defender outnumbered two to one",
       [] { DefenderDecides(), F.ShutsuHei[kKou] = 20001; }, 61},
      {"the attacker outnumbered two to one: nothing special",
       [] { F.ShutsuHei[kShu] = 20001; }, 41},
      {"a defender losing heavily",
       [] { DefenderDecides(), F.HigaiNichi[kShu] = 1001, F.HigaiNichi[kKou] = 10; }, 5},
      {"three times the enemy: encircle", [] { F.ShutsuHei[kKou] = 30001; }, 54},
      {"three times the enemy, formation collapsed: no ring",
       [] { F.ShutsuHei[kKou] = 30001, F.Jin[kKou] = 0; }, 41},
      {"a confused enemy unit",
       [] { F.KonranSuu[kShu] = 1, F.ButaiJoutai[kShuGeneral[3]] = kUnitConfused; }, 53, 3},
      {"a weak enemy leader",
       [] { F.YowaIchi[kShu] = 2, F.BuShogun[kShuGeneral[2]] = 2; }, 51, 2},
      {"an enemy wing without leader", [] { F.ButaiBu[3][kShu] = 0; }, 52, 3},
      {"an enemy wing without leader, struck last turn",
       [] { F.ButaiBu[3][kShu] = 0, F.ZenMeirei[kKou] = 52; }, 41},
      {"the fallback", [] {}, 41},
      {"the fallback repeats an attack: charge", [] { F.ZenMeirei[kKou] = 41; }, 42},
      {"the fallback repeats a charge: attack",
       [] {
         // A previous order of 42 and a slot 13 entry of 42 make the fallback a repeated charge,
         // which the rule turns back into 41.
         F.ZenMeirei[kKou] = 42;
         for (int roll = 1; roll <= 10; ++roll) F.JinkeiAlgo1[roll][kType][13] = 42;
       },
       41},
      {"the rules before win: a charge at an army three times smaller",
       [] { F.Meirei[kShu] = kOrderCharge, F.ShutsuHei[kKou] = 40000; }, 57},
      {"a table entry of no order stays", [] {
         // With slot 13 set to 0 in every roll, the fallback yields no order and StandardAlgo
         // passes that 0 through.
         for (int roll = 1; roll <= 10; ++roll) F.JinkeiAlgo1[roll][kType][13] = 0;
       }, 0},
  };
  for (const Case& c : cases) {
    SetUpDecision();
    c.set();
    // This is read after c.set(), because DefenderDecides in a case switches the deciding side.
    const int a = F.KoudouKun;
    EXPECT_EQ(StandardAlgo(), c.answer) << c.what;
    if (c.aim != 0) {
      EXPECT_EQ(F.NeraiIchi[a], c.aim) << c.what;
    }
  }
}

// With the strategists in slot 4 and their gunshi of 3 against 4, a case returns 23 and fixes
// kShu's destination only when the plan, the tactic type, the ground, the troops and the rank all
// agree.
TEST(StandardAlgo, DrivesALargeEnemyOntoTheGroundOfItsStrategistsPlan) {
  // These general ids are placed in slot 4 of each side below, so they must not clash with the ids
  // in SetUpArmies.
  constexpr int kStrategist = 7, kTheirs = 8;
  struct Case {
    const char* what;
    int type, plan, ownGunshi, chikeiA, enemyTroops;
    int answer, ground;
  };
  const Case cases[] = {
      {"火計 wants the forest", 2, 15, 3, kTerrainPlain, 10000, 23, kTerrainForest},
      {"水計 wants the river", 4, 16, 3, kTerrainPlain, 10000, 23, kTerrainRiver},
      {"落石 wants the plain, from a mountain", 2, 18, 3, kTerrainMountain, 10000, 23,
       kTerrainPlain},
      {"落石 off a mountain is no use", 2, 18, 3, kTerrainPlain, 10000, 41, 0},
      {"山計, but the enemy is on the mountain already", 2, 17, 3, kTerrainPlain, 10000, 41, 0},
      {"a tactic type that does not drive", 3, 15, 3, kTerrainPlain, 10000, 41, 0},
      {"a small enemy is not worth it", 2, 15, 3, kTerrainPlain, 4999, 41, 0},
      {"an outclassed strategist", 2, 15, 2, kTerrainPlain, 10000, 41, 0},
  };
  for (const Case& c : cases) {
    SetUpDecision();
    // The drive is tested against the tactic type of kKou's first general; the other generals keep
    // kType.
    F.BuSenpou[kKouGeneral[1]] = u8(c.type);
    F.ButaiBu[4][kKou] = kStrategist;
    F.ButaiBu[4][kShu] = kTheirs;
    F.BuGunshi[kStrategist] = i16(c.ownGunshi);
    // The enemy strategist has 4, so an own gunshi of 3 is enough and 2 is outclassed.
    F.BuGunshi[kTheirs] = 4;
    // The plan code read for the drive is entry 20 of the strategist's BuKeiryaku.
    F.BuKeiryaku[20][kStrategist] = u8(c.plan);
    F.Chikei[kKou] = i16(c.chikeiA);
    // 10000 troops drive and 4999 do not, so the size bound lies in between.
    F.ShutsuHei[kShu] = c.enemyTroops;
    EXPECT_EQ(StandardAlgo(), c.answer) << c.what;
    // OidashiFlg is 1 exactly when the answer is 23 and 0 in every other case.
    EXPECT_EQ(F.OidashiFlg[kKou], c.answer == 23 ? 1 : 0) << c.what;
    if (c.answer == 23) {
      EXPECT_EQ(F.IdouSaki[kShu], c.ground) << c.what;
    }
  }
}

TEST(TaikyakuAlgo, OnlyTheComputerFightingThePlayerGivesUp) {
  struct Case {
    const char* what;
    bool computerDecides;
    int cities, turn;
    int answer;
  };
  const Case cases[] = {
      {"a hopeless war", true, 2, 9, kOrderRetreat},
      {"the player in the same plight", false, 2, 9, 0},
      {"no other city to fall back on", true, 1, 9, 0},
      {"too early", true, 2, 8, 0},
  };
  for (const Case& c : cases) {
    SetUpDecision();
    // a is the side that may give up and b its stronger enemy; in the player's case the roles swap
    // with no change of KoudouKun.
    const int a = c.computerDecides ? kShu : kKou, b = c.computerDecides ? kKou : kShu;
    if (c.computerDecides) DefenderDecides();
    // The enemy has three times the troops and both sides have equal losses, so only the cities,
    // the turn and who decides vary.
    F.ShutsuHei[b] = 30000;
    F.ShutsuHei[a] = 10000;
    F.HigaiKei[a] = F.HigaiKei[b] = 3000;
    F.KunToshiSuu[a] = c.cities;
    // Turn 9 is enough and turn 8 is too early.
    F.SenTurn = i16(c.turn);
    EXPECT_EQ(TaikyakuAlgo(), c.answer) << c.what;
    // The whole chain, with retreat the tactic type's first thought.
    for (int k = 1; k <= 8; ++k) F.KougekiHyou[k][kType] = 1;
    // Retreat fills all eight slots of the column, so when TaikyakuAlgo answers 0 the whole chain
    // also answers 0.
    EXPECT_EQ(KougekiAlgo(), c.answer) << c.what;
  }
}

// Each case fills the kType column of KougekiHyou with procedure codes; KougekiAlgo checks the
// urgent orders first, then tries the column in order and takes the first answer.
TEST(KougekiAlgo, TheFirstProcedureThatAnswersIsTaken) {
  struct Case {
    const char* what;
    int column[8];
    int last;
    int answer;
  };
  const Case cases[] = {
      {"a column that names no procedure", {0, 9, 0, 0, 0, 0, 0, 0}, kOrderAttack, 0},
      {"no procedure, but an urgent order", {0, 0, 0, 0, 0, 0, 0, 0}, kOrderMoveNext, kOrderMove},
      {"repair before the table", {5, 8, 0, 0, 0, 0, 0, 0}, kOrderAttack, 4},
      {"the column's order, not the codes'", {0, 8, 5, 0, 0, 0, 0, 0}, kOrderAttack, 42},
  };
  for (const Case& c : cases) {
    // Twenty seeds per case, with ASSERT_EQ, so a single seed that disagrees stops the test.
    for (int seed = 0; seed < 20; ++seed) {
      SetUpDecision();
      Rng().Seed(std::uint64_t(seed));
      F.Jin[kKou] = 0;  // collapsed: a commander who repairs always does
      F.ZenMeirei[kKou] = i16(c.last);
      // column[0] becomes slot 1, so the slot order of the array is the order of the chain.
      for (int k = 1; k <= 8; ++k) F.KougekiHyou[k][kType] = u8(c.column[k - 1]);
      ASSERT_EQ(KougekiAlgo(), c.answer) << c.what << ", seed " << seed;
    }
  }
}

TEST(SimpleProcedures, AnswerOnlyWhenTheArmyNeedsIt) {
  struct Case {
    const char* what;
    int (*procedure)();
    std::function<void()> set;
    int answer;
  };
  // The 大将's generalship is high enough that every chance below holds.
  const Case cases[] = {
      {"low morale: rally", KobuAlgo, [] {}, kOrderRally},
      {"morale at the 大将's bar (generalship 11: 75)", KobuAlgo,
       [] { F.BuShogun[kKouGeneral[1]] = 11, F.Shiki[kKou] = 75; }, kOrderRally},
      {"morale above it", KobuAlgo, [] { F.BuShogun[kKouGeneral[1]] = 11, F.Shiki[kKou] = 76; },
       0},
      {"rallied last turn", KobuAlgo, [] { F.ZenMeirei[kKou] = kOrderRally; }, 0},
      {"a confused unit: calm", ChinseiAlgo, [] { F.KonranSuu[kKou] = 1; }, kOrderCalm},
      {"nobody confused", ChinseiAlgo, [] {}, 0},
      {"worn out and engaged: rest next time", KyuusokuAlgo, [] { F.Hirou[kKou] = 100; },
       kOrderRestNext},
      {"worn out and apart: rest",
       KyuusokuAlgo, [] { F.Hirou[kKou] = 100, F.Hanare = kArmiesApart; }, kOrderRest},
      {"barely tired", KyuusokuAlgo, [] { F.Hirou[kKou] = 9; }, 0},
      {"rested last turn", KyuusokuAlgo,
       [] { F.Hirou[kKou] = 100, F.ZenMeirei[kKou] = kOrderRest; }, 0},
      {"drew back to rest", KyuusokuAlgo,
       [] { F.Hanare = kArmiesApart, F.ZenMeirei[kKou] = kOrderRestNext; }, kOrderRest},
      {"one unit out ahead of three, a strategist against it", NadameAlgo,
       [] { F.TosshutsuSuu[kKou] = 1, F.ButaiBu[4][kShu] = 7; }, kOrderHoldBack},
      {"the whole line out ahead", NadameAlgo,
       [] { F.TosshutsuSuu[kKou] = 3, F.ButaiBu[4][kShu] = 7; }, 0},
      {"no strategist to exploit it", NadameAlgo, [] { F.TosshutsuSuu[kKou] = 1; }, 0},
  };
  // Generalship 16, morale 80 and three units are the baseline, and a case changes one of them
  // before calling its procedure.
  for (const Case& c : cases) {
    SetUpDecision();
    F.BuShogun[kKouGeneral[1]] = 16;
    F.Shiki[kKou] = 80;
    F.ButaiSuu[kKou] = 3;
    c.set();
    EXPECT_EQ(c.procedure(), c.answer) << c.what;
  }
}

TEST(TaiouAlgo, LeavesThePlansGroundAndSeeksItsOwn) {
  constexpr int kStrategist = 7;
  struct Case {
    const char* what;
    std::function<void()> set;
    int answer, moveTo;
  };
  // The attacker stands on the plain and favours the river; its 大将 sees every danger.
  const Case cases[] = {
      {"the enemy prepares 火計: draw back, move next time",
       [] { F.Meirei[kShu] = kOrderPlan, F.Keiryaku[kShu] = 15; }, kOrderMoveNext,
       kMoveToAnyOther},
      {"the same, tactic type 2 draws back onto other ground",
       [] { F.Meirei[kShu] = kOrderPlan, F.Keiryaku[kShu] = 15, F.BuSenpou[1] = 2; },
       kOrderFallBackMove, kMoveToAnyOther},
      {"the same, apart", [] {
         F.Meirei[kShu] = kOrderPlan, F.Keiryaku[kShu] = 16, F.Hanare = kArmiesApart;
       }, kOrderMove, kMoveToAnyOther},
      {"engaged, off the favourite ground: the table's move", [] {}, 22, -1},
      {"engaged, a unit out ahead", [] { F.TosshutsuSuu[kKou] = 1; }, 0, -1},
      {"apart, off the favourite ground", [] { F.Hanare = kArmiesApart; }, kOrderMove,
       kMoveToFavourite},
      {"driven here by the enemy", [] { F.OidashiFlg[kShu] = 1; }, 0, -1},
      {"no river tile left", [] { F.ChikeiSuu[kTerrainRiver][kCity] = 0; }, 0, -1},
      {"a strategist who rolls rocks wants the mountain",
       [] { F.BuHeishu[1] = 0, F.BuRakuseki[kStrategist] = 1; }, kOrderMoveNext,
       kTerrainMountain},
      {"confused", [] { F.KonranSuu[kKou] = 1, F.Hanare = kArmiesApart; }, 0, -1},
      {"encircled", [] { F.Meirei[kShu] = kOrderEncircle, F.Hanare = kArmiesApart; }, 0, -1},
  };
  // Each case calls TaiouAlgo from the same setup; a moveTo of -1 leaves IdouSaki unchecked.
  for (const Case& c : cases) {
    SetUpDecision();
    // A generalship of 19 is the "sees every danger" of the setup.
    F.BuShogun[kKouGeneral[1]] = 19;
    // Slot 4 of kKou holds general 7, whom the rock-rolling case gives BuRakuseki.
    F.ButaiBu[4][kKou] = kStrategist;
    F.IdouSaki[kKou] = 5;  // no real destination: shows whether one was set
    c.set();
    EXPECT_EQ(TaiouAlgo(), c.answer) << c.what;
    if (c.moveTo >= 0) {
      EXPECT_EQ(F.IdouSaki[kKou], c.moveTo) << c.what;
    }
  }
}

// JinnaoshiAlgo answers 0 while JinMax is 0, 4 for a collapsed formation when engaged, 3 when
// apart, and 0 once Jin reaches 3 of 4.
TEST(JinnaoshiAlgo, AnArmyWithoutTrainingHasNoFormationToRepair) {
  SetUpDecision();
  F.Jin[kKou] = 0;
  F.JinMax[kKou] = 0;
  EXPECT_EQ(JinnaoshiAlgo(), 0);
  // Only the maximum changes, so the answer of 4 comes from Jin being 0.
  F.JinMax[kKou] = 4;
  EXPECT_EQ(JinnaoshiAlgo(), 4) << "a collapsed formation is always repaired";
  F.Hanare = kArmiesApart;
  // The same collapsed formation gives 3 instead of 4 once the armies are apart.
  EXPECT_EQ(JinnaoshiAlgo(), 3);
  F.Jin[kKou] = 3;
  EXPECT_EQ(JinnaoshiAlgo(), 0) << "nearly whole";
}

}  // namespace
