// Special skills and solo attacks: when a general may use his skill, what each skill does to the
// enemy, and which orders let an officer ride out alone.
#include <gtest/gtest.h>

#include "campaign/seeded_draws.h"
#include "field/combat.h"
#include "field/field_fixture.h"
#include "field/skills.h"
#include "field/solo_attack.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using namespace velmora::test;

constexpr int kStrategistSlot = 4;
constexpr int kKouStrategist = 7, kShuStrategist = 8;
constexpr int kOfficer = 9;  // the attacker's officer in slot 6

// The attacker's generals all hold skill k; a valour of 26 makes the chance (26 + 4) in 30 sure.
void EverySkillSure(int k) {
  // Each call starts from fresh armies, so a case never inherits the previous case's skills,
  // orders or states.
  SetUpArmies();
  for (int slot = 1; slot <= 3; ++slot) {
    // All three slots get the skill and valour, so the check fires whichever slot it settles on.
    F.BuTokugi[kKouGeneral[slot]] = u8(k);
    F.BuBuyuu[kKouGeneral[slot]] = 26;
  }
  // Attack is an order under which a skill may be used; the last check of the order test relies on
  // it.
  F.Meirei[kKou] = kOrderAttack;
  F.ButaiSuu[kKou] = F.ButaiSuu[kShu] = 3;
}

TEST(TokugiCheck, TheStrongBowFiresOneIn100For1000TroopsAnd30For30000) {
  struct Case {
    int blocks;  // the archers' 1000-troop blocks
    int drawn;   // the draw 1..100 against them
    bool fires;
  };
  // The chance is the block count out of 100. Each pair tests an edge: a draw equal to the blocks
  // fires, one above it does not.
  for (const Case c : {Case{1, 1, true}, Case{1, 2, false}, Case{30, 30, true},
                       Case{30, 31, false}}) {
    SCOPED_TRACE(testing::Message() << c.blocks << " blocks, drawn " << c.drawn);
    SetUpArmies();
    F.BuTokugi[kKouGeneral[2]] = 6;
    F.Meirei[kKou] = kOrderArrows;
    // Troops and blocks are kept in step, 1000 troops to a block.
    F.ShutsuHei[kKou] = 1000 * c.blocks;
    F.HeiTaiSuu[kKou] = i16(c.blocks);
    // The archers find the left wing's general at the first look.
    SeedFor({{3, Is(2)}, {100, Is(c.drawn)}});
    EXPECT_EQ(TokugiCheck(), c.fires);
    if (c.fires) {
      EXPECT_EQ(F.TokugiBu, kKouGeneral[2]);
      // Slots face their mirror: attacker slot 2 faces defender slot 3.
      EXPECT_EQ(F.TokugiAite, 3) << "the left wing faces the enemy's right";
    }
  }
}

TEST(TokugiCheck, TheStrongBowNeedsArrowsAndAFacingUnit) {
  EverySkillSure(6);
  // A hundred blocks make the volley certain under an arrow order, so only the order decides each
  // result below.
  F.HeiTaiSuu[kKou] = 100;
  EXPECT_FALSE(TokugiCheck()) << "an attack is no volley";
  F.Meirei[kKou] = kOrderFallBackArrows;
  EXPECT_TRUE(TokugiCheck()) << "shooting while drawing back is";
  for (int slot = 1; slot <= 3; ++slot) F.ButaiBu[slot][kShu] = 0;
  EXPECT_FALSE(TokugiCheck()) << "nobody stands in front of the archers";
}

TEST(TokugiCheck, DeceitNeedsAnEnemyStrategistBetterThanOurs) {
  struct Case {
    int ours, theirs;  // BuGunshi; 0 for no strategist
    bool fires;
  };
  // Equal ratings do not fire. A missing strategist on either side, or on both, blocks the skill
  // too.
  for (const Case c : {Case{3, 5, true}, Case{5, 5, false}, Case{6, 3, false},
                       Case{3, 0, false}, Case{0, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "ours " << c.ours << ", theirs " << c.theirs);
    EverySkillSure(5);
    if (c.ours) {
      F.ButaiBu[kStrategistSlot][kKou] = kKouStrategist;
      F.BuGunshi[kKouStrategist] = i16(c.ours);
    }
    if (c.theirs) {
      F.ButaiBu[kStrategistSlot][kShu] = kShuStrategist;
      F.BuGunshi[kShuStrategist] = i16(c.theirs);
    }
    EXPECT_EQ(TokugiCheck(), c.fires);
  }
}

TEST(TokugiCheck, NoSkillUnderOrdersThatLeaveNoRoomOrFromAConfusedUnit) {
  for (const int order : {kOrderRally, kOrderReform, kOrderFallBack, kOrderMove, kOrderAdvance,
                          kOrderDrive, kOrderStrengthenWing, kOrderPlan}) {
    EverySkillSure(3);
    F.Meirei[kKou] = i16(order);
    EXPECT_FALSE(TokugiCheck()) << "order " << order;
  }
  EverySkillSure(3);
  // Unit states are indexed by general, not by slot.
  for (int slot = 1; slot <= 3; ++slot) F.ButaiJoutai[kKouGeneral[slot]] = kUnitConfused;
  EXPECT_FALSE(TokugiCheck()) << "a confused unit";
  EverySkillSure(3);
  F.Hanare = kArmiesApart;
  EXPECT_FALSE(TokugiCheck()) << "the armies are apart";
  EverySkillSure(4);
  for (int slot = 1; slot <= 3; ++slot) F.ButaiJoutai[kShuGeneral[slot]] = kUnitConfused;
  // The defender's counts are recounted so that they match the states just set.
  SJoutaiCheck(kShu);
  EXPECT_FALSE(TokugiCheck()) << "skill 4 on a unit already confused";
  EverySkillSure(3);
  EXPECT_TRUE(TokugiCheck()) << "and otherwise it is used";
}

TEST(TokugiJikkou, EachSkillsEffectOnTheEnemy) {
  // Short names keep the expected states of each case on one line.
  constexpr int N = kUnitNormal, C = kUnitConfused, O = kUnitOverAdvanced;
  struct Case {
    int skill;
    int jinBefore;
    int states[3];  // the defender's slots 1..3 after
    int jin;
  };
  // The skilled general leads the attacker's slot 2 and faces the defender's slot 3.
  for (const Case c : {Case{1, 3, {C, C, C}, 0}, Case{2, 3, {C, C, C}, 3}, Case{3, 3, {N, N, N}, 0},
                       Case{4, 3, {N, N, C}, 2}, Case{4, 0, {N, N, C}, 0}, Case{5, 3, {N, N, O}, 2},
                       Case{6, 3, {N, N, C}, 2}}) {
    // Skills 1 and 2 confuse the whole line; 1 also drops the formation to 0. Skill 3 changes no
    // state but drops the formation to 0. Skill 4 confuses only the facing slot 3 and lowers the
    // formation by one, from 3 to 2; at 0 it stays 0. Skill 5 pushes slot 3 out of line; skill 6
    // confuses it.
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", formation " << c.jinBefore);
    SetUpArmies();
    const int bu = kKouGeneral[2];
    F.BuTokugi[bu] = u8(c.skill);
    // Valour 7 beats generalship 4, so damage of 50 × 7 shows the larger of the two is used.
    F.BuBuyuu[bu] = 7;
    F.BuShogun[bu] = 4;
    F.Jin[kShu] = i16(c.jinBefore);
    // The user and target are set by hand, so the effect is tested without going through the
    // check.
    F.TokugiBu = u8(bu);
    F.TokugiAite = 3;
    TokugiJikkou();
    for (int slot = 1; slot <= 3; ++slot)
      EXPECT_EQ(F.ButaiJoutai[kShuGeneral[slot]], c.states[slot - 1]) << "slot " << slot;
    EXPECT_EQ(F.Jin[kShu], c.jin);
    EXPECT_EQ(F.Higai[kShu], 50 * 7) << "the better of valour and generalship";
    int confused = 0, advanced = 0;
    // The comma operator lets both tallies advance for each state.
    for (const int s : c.states) confused += s == C, advanced += s == O;
    EXPECT_EQ(F.KonranSuu[kShu], confused) << "the unit states are recounted";
    EXPECT_EQ(F.TosshutsuSuu[kShu], advanced);
  }
}

// The attacker's officer in slot 6, sure of his chance.
void BoldOfficer() {
  SetUpArmies();
  F.ButaiBu[6][kKou] = kOfficer;
  // Valour 26 makes the chance (26 + 4) in 30 certain, so only the order or the slot can stop the
  // ride.
  F.BuBuyuu[kOfficer] = 26;
  F.Meirei[kKou] = kOrderAttack;
}

TEST(OmakeKougekiCheck, OrdersThatKeepTheOfficersAtTheirPosts) {
  for (const int order : {kOrderRally, kOrderFallBackArrows, kOrderArrowsNext, kOrderAdvance,
                          kOrderArrows, kOrderFireArrows, kOrderStrengthenWing, kOrderParry,
                          kOrderPlan}) {
    BoldOfficer();
    F.Meirei[kKou] = i16(order);
    // The draw out of 4 picks the slot at 4 plus its value: 2 gives slot 6, where the officer
    // stands.
    SeedFor({{4, Is(2)}});
    EXPECT_FALSE(OmakeKougekiCheck()) << "order " << order;
  }
  for (const int order : {kOrderNone, kOrderPanic, kOrderDrive, kOrderAttack, kOrderDefend}) {
    BoldOfficer();
    F.Meirei[kKou] = i16(order);
    SeedFor({{4, Is(2)}});
    EXPECT_TRUE(OmakeKougekiCheck()) << "order " << order;
  }
}

TEST(OmakeKougekiCheck, TheOfficerDrawnRidesOutAndStrikesByHisValour) {
  BoldOfficer();
  SeedFor({{4, Is(1)}});
  EXPECT_FALSE(OmakeKougekiCheck()) << "slot 5 is empty";
  SeedFor({{4, Is(2)}});
  ASSERT_TRUE(OmakeKougekiCheck());
  EXPECT_EQ(F.OmakeBu, kOfficer);
  OmakeKougeki();
  // Damage is 50 per point of the officer's valour.
  EXPECT_EQ(F.Higai[kShu], 50 * 26);
  // An ordinary officer: (valour 5 + 4) in 30.
  BoldOfficer();
  F.BuBuyuu[kOfficer] = 5;
  // Valour 5 plus 4 gives 9, so a draw of 9 out of 30 rides and a draw of 10 does not.
  SeedFor({{4, Is(2)}, {30, Is(9)}});
  EXPECT_TRUE(OmakeKougekiCheck());
  SeedFor({{4, Is(2)}, {30, Is(10)}});
  EXPECT_FALSE(OmakeKougekiCheck());
}

}  // namespace
