// Carrying out the orders: drawing back, the meters, moves between the city's terrain tiles and
// whether a side may keep its previous order.
#include <gtest/gtest.h>

#include "field/field_fixture.h"
#include "field/orders.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using namespace velmora::test;

TEST(MeireiJikkou, DrawingBackPartsTheArmiesAndEndsEveryRushAheadOnBothSides) {
  // Each of these eight orders is expected to part the armies and end every rush ahead on both
  // sides, while leaving confusion alone.
  for (int order : {kOrderFallBackReform, kOrderFallBackArrows, kOrderFallBack,
                    kOrderFallBackMove, kOrderRestNext, kOrderReformNext, kOrderMoveNext,
                    kOrderArrowsNext}) {
    SetUpArmies();
    F.ButaiJoutai[kKouGeneral[2]] = kUnitOverAdvanced;
    F.ButaiJoutai[kShuGeneral[3]] = kUnitOverAdvanced;
    F.ButaiJoutai[kShuGeneral[1]] = kUnitConfused;
    // Both rush-ahead counts start at 1 and must both end at 0, so the order clears the enemy's
    // count too, not only its own side's.
    F.TosshutsuSuu[kKou] = F.TosshutsuSuu[kShu] = 1;
    F.Meirei[kKou] = i16(order);
    MeireiJikkou();
    SCOPED_TRACE(testing::Message() << "order " << order);
    EXPECT_EQ(F.Hanare, kArmiesApart);
    EXPECT_EQ(F.ButaiJoutai[kKouGeneral[2]], kUnitNormal);
    EXPECT_EQ(F.ButaiJoutai[kShuGeneral[3]], kUnitNormal);
    EXPECT_EQ(F.ButaiJoutai[kShuGeneral[1]], kUnitConfused) << "confusion stays";
    EXPECT_EQ(F.TosshutsuSuu[kKou], 0);
    EXPECT_EQ(F.TosshutsuSuu[kShu], 0);
    // The enemy's confusion count reads 1 afterwards, matching the single confused unit set above.
    EXPECT_EQ(F.KonranSuu[kShu], 1);
  }
}

TEST(MeireiJikkou, MoraleFormationFatigueAndPanic) {
  struct Case {
    const char* what;
    int order, hanare;
    int shiki, jin, hirou;  // after
    int ownLoss;
  };
  // Before: morale 60, formation 3 of 4, fatigue 30, 10000 troops, the 大将's generalship 3.
  const Case cases[] = {
      {"鼓舞 adds the 大将's generalship and 5", kOrderRally, kArmiesEngaged, 68, 3, 30, 0},
      {"整陣 apart repairs the whole formation", kOrderReform, kArmiesApart, 60, 4, 30, 0},
      {"整陣 engaged repairs one step", kOrderReform, kArmiesEngaged, 60, 4, 30, 0},
      {"休息 takes 20 fatigue off", kOrderRest, kArmiesApart, 60, 3, 10, 0},
      {"the panic costs a tenth of the army", kOrderPanic, kArmiesEngaged, 60, 3, 30, 1000},
  };
  for (const Case& c : cases) {
    SetUpArmies();
    F.Hanare = i16(c.hanare);
    F.Hirou[kKou] = 30;
    F.Meirei[kKou] = i16(c.order);
    MeireiJikkou();
    EXPECT_EQ(F.Shiki[kKou], c.shiki) << c.what;
    // The morale meter is morale / 20 + 1. The rally's 60 + 3 + 5 = 68 gives 4, and the untouched
    // 60 also gives 4.
    EXPECT_EQ(F.ShikiMeter[kKou], c.shiki / 20 + 1) << c.what;
    EXPECT_EQ(F.Jin[kKou], c.jin) << c.what;
    EXPECT_EQ(F.Hirou[kKou], c.hirou) << c.what;
    // Only the panic costs the side its own soldiers: a tenth of 10000, expected in Higai as 1000.
    EXPECT_EQ(F.Higai[kKou], c.ownLoss) << c.what;
  }
  // There is no reset between the two orders. The rally from 97 is capped at 100, and the reform
  // that follows, still engaged from the fixture, raises a formation of 1 to 2 rather than to the
  // ceiling of 4.
  SetUpArmies();
  F.Shiki[kKou] = 97;
  F.Jin[kKou] = 1;
  F.Meirei[kKou] = kOrderRally;
  MeireiJikkou();
  EXPECT_EQ(F.Shiki[kKou], 100) << "morale stops at 100";
  F.Meirei[kKou] = kOrderReform;
  MeireiJikkou();
  EXPECT_EQ(F.Jin[kKou], 2) << "engaged, a collapsed formation comes back one step at a time";
}

TEST(MeireiJikkou, AnAttackStoresTheBlowForTheEnemyAndClosingInEngages) {
  SetUpArmies();
  F.Hanare = kArmiesApart;
  F.Meirei[kKou] = kOrderAdvance;
  MeireiJikkou();
  EXPECT_EQ(F.Hanare, kArmiesEngaged);
  // Closing in alone engages the armies but deals no blow.
  EXPECT_EQ(F.Higai[kShu], 0);
  F.Hanare = kArmiesApart;
  F.Meirei[kKou] = kOrderAdvanceAttack;
  MeireiJikkou();
  EXPECT_EQ(F.Hanare, kArmiesEngaged);
  // The advancing attack leaves a positive blow in the enemy's Higai.
  EXPECT_GT(F.Higai[kShu], 0);
  EXPECT_EQ(F.ShutsuHei[kShu], 10000) << "the loss is applied afterwards";
}

// Moves: a move gives the old tile back to the city's pool and takes one of the new ground.
struct Move {
  const char* what;
  int order;
  int idouSaki;      // the mover's (for a drive, the enemy's)
  int emptyPool;     // a terrain whose pool is run out beforehand, 0 none
  int kouTerrain;    // the attacker's ground after
  int shuTerrain;    // the defender's
};

TEST(Moves, TakeATileOfTheNewGroundAndGiveTheOldOneBack) {
  // The attacker stands on plain, the defender on a mountain; the 大将s favour the river.
  const Move moves[] = {
      {"移動 to the 大将's favourite ground", kOrderMove, kMoveToFavourite, 0, kTerrainRiver,
       kTerrainMountain},
      {"移動 to the forest", kOrderMove, kTerrainForest, 0, kTerrainForest, kTerrainMountain},
      {"移動 to a forest with no tile left stays", kOrderMove, kTerrainForest, kTerrainForest,
       kTerrainPlain, kTerrainMountain},
      {"追い立て drives the enemy onto the river", kOrderDrive, kTerrainRiver, 0, kTerrainPlain,
       kTerrainRiver},
      {"追い立て to a river with no tile left moves nothing", kOrderDrive, kTerrainRiver,
       kTerrainRiver, kTerrainPlain, kTerrainMountain},
      {"追い立て without a chosen ground moves nothing", kOrderDrive, kMoveToFavourite, 0,
       kTerrainPlain, kTerrainMountain},
  };
  for (const Move& m : moves) {
    SetUpArmies();
    // A drive moves the enemy, so its target ground is set on the defender's side.
    const int mover = m.order == kOrderDrive ? kShu : kKou;
    F.IdouSaki[mover] = u8(m.idouSaki);
    // This is set for every case. Only the plain moves must clear it, and the drives leave it
    // unchecked.
    F.OidashiFlg[kShu] = 1;
    // Emptying the target's pool forces the case where no tile of that ground is left to take.
    if (m.emptyPool) F.ChikeiSuu[m.emptyPool][kCity] = 0;
    // This counts the tiles in the pool plus those the armies stand on. A move that gives one back
    // and takes one keeps this total.
    const int tiles = TilesOfCity();
    // For the cases that must not move anyone, the plain and mountain pools must also end as they
    // began.
    const int poolsBefore = F.ChikeiSuu[m.kouTerrain][kCity] + F.ChikeiSuu[m.shuTerrain][kCity];
    F.Meirei[kKou] = i16(m.order);
    MeireiJikkou();
    SCOPED_TRACE(m.what);
    EXPECT_EQ(F.Chikei[kKou], m.kouTerrain);
    EXPECT_EQ(F.Chikei[kShu], m.shuTerrain);
    // Whatever happened, the mover's target is reset to the favourite-ground setting afterwards.
    EXPECT_EQ(F.IdouSaki[mover], kMoveToFavourite);
    EXPECT_EQ(TilesOfCity(), tiles) << "no tile made or lost";
    if (m.kouTerrain == kTerrainPlain && m.shuTerrain == kTerrainMountain) {
      EXPECT_EQ(F.ChikeiSuu[m.kouTerrain][kCity] + F.ChikeiSuu[m.shuTerrain][kCity],
                poolsBefore) << "nothing moved";
    }
    if (m.order == kOrderMove) {
      EXPECT_EQ(F.OidashiFlg[kShu], 0);
    }
  }
}

TEST(Moves, DrawingBackOntoPlainTakesAPlainTile) {
  SetUpArmies();
  F.Chikei[kKou] = kTerrainForest;  // stands in the forest, the plain tile given back
  // Swaps a plain tile for a forest one in the pool, so the counts match an army standing in the
  // forest: plain 10, forest 9.
  ++F.ChikeiSuu[kTerrainPlain][kCity];
  --F.ChikeiSuu[kTerrainForest][kCity];
  F.IdouSaki[kKou] = kTerrainPlain;
  F.Meirei[kKou] = kOrderFallBackMove;
  MeireiJikkou();
  EXPECT_EQ(F.Chikei[kKou], kTerrainPlain);
  // Moving to plain takes one plain tile (10 to 9) and gives the forest tile back (9 to 10).
  // Falling back also parts the armies.
  EXPECT_EQ(F.ChikeiSuu[kTerrainPlain][kCity], 9);
  EXPECT_EQ(F.ChikeiSuu[kTerrainForest][kCity], 10);
  EXPECT_EQ(F.Hanare, kArmiesApart);
}

TEST(Moves, ToAnyOtherGroundFindsOneOrStaysWhenNoneIsLeft) {
  // Twenty seeds give twenty draws, and none may land on the plain the army already stands on.
  for (int seed = 1; seed <= 20; ++seed) {
    SetUpArmies();
    Rng().Seed(std::uint64_t(seed));
    F.IdouSaki[kKou] = kMoveToAnyOther;
    F.Meirei[kKou] = kOrderMove;
    MeireiJikkou();
    EXPECT_NE(F.Chikei[kKou], kTerrainPlain) << "seed " << seed;
  }
  // Every tile left is plain, the army's own ground: it stays rather than drawing for ever.
  SetUpArmies();
  // Leaves only the nine plain tiles in the pool, the army's own ground, so no other ground can be
  // drawn and the plain count stays at 9.
  for (int t = kTerrainMountain; t <= kTerrainForest; ++t) F.ChikeiSuu[t][kCity] = 0;
  F.IdouSaki[kKou] = kMoveToAnyOther;
  F.Meirei[kKou] = kOrderMove;
  MeireiJikkou();
  EXPECT_EQ(F.Chikei[kKou], kTerrainPlain);
  EXPECT_EQ(F.ChikeiSuu[kTerrainPlain][kCity], 9);
}

// SakusenFuka returns 1 when the side may not keep its previous order and 0 when it may. The
// previous order is the one stored in ZenMeirei.
TEST(SakusenFuka, WhetherTheSideMayKeepItsPreviousOrder) {
  struct Case {
    const char* what;
    int previous;
    void (*set)();  // the situation, on top of the fixture (engaged, nothing special)
    int refused;
  };
  const Case cases[] = {
      {"none", kOrderNone, [] {}, 1},
      {"drawing back is done once", kOrderFallBack, [] {}, 1},
      {"a drive is done once", kOrderDrive, [] {}, 1},
      {"鼓舞 below full morale", kOrderRally, [] {}, 0},
      {"鼓舞 at 100", kOrderRally, [] { F.Shiki[kKou] = 100; }, 1},
      {"混乱回復 with a confused unit", kOrderCalm, [] { F.KonranSuu[kKou] = 1; }, 0},
      {"混乱回復 with none", kOrderCalm, [] {}, 1},
      {"整陣 below the ceiling", kOrderReform, [] {}, 0},
      {"整陣 whole", kOrderReform, [] { F.Jin[kKou] = 4; }, 1},
      {"移動 apart, off the favourite river", kOrderMove, [] { F.Hanare = kArmiesApart; }, 0},
      {"移動 engaged", kOrderMove, [] {}, 1},
      {"移動 already on the river", kOrderMove,
       [] { F.Hanare = kArmiesApart; F.Chikei[kKou] = kTerrainRiver; }, 1},
      {"移動 with no river tile left", kOrderMove,
       [] { F.Hanare = kArmiesApart; F.ChikeiSuu[kTerrainRiver][kCity] = 0; }, 1},
      {"突出中止 with an over-advanced unit", kOrderHoldBack, [] { F.TosshutsuSuu[kKou] = 2; },
       0},
      {"突出中止 with none", kOrderHoldBack, [] {}, 1},
      {"休息 apart and tired", kOrderRest, [] { F.Hanare = kArmiesApart; F.Hirou[kKou] = 5; }, 0},
      {"休息 apart and rested", kOrderRest, [] { F.Hanare = kArmiesApart; }, 1},
      {"休息 engaged", kOrderRest, [] { F.Hirou[kKou] = 5; }, 1},
      {"弓 apart with arrows", kOrderArrows, [] { F.Hanare = kArmiesApart; }, 0},
      {"火矢 apart without arrows", kOrderFireArrows,
       [] { F.Hanare = kArmiesApart; F.Yumiya[kKou] = 0; }, 1},
      {"弓 engaged", kOrderArrows, [] {}, 1},
      {"通常攻撃 engaged", kOrderAttack, [] {}, 0},
      {"防御 apart", kOrderDefend, [] { F.Hanare = kArmiesApart; }, 1},
      {"混乱狙い at a confused unit", kOrderStrikeConfused,
       [] { F.NeraiIchi[kKou] = 2; F.ButaiJoutai[kShuGeneral[2]] = kUnitConfused; }, 0},
      {"混乱狙い at a calm one", kOrderStrikeConfused, [] { F.NeraiIchi[kKou] = 2; }, 1},
      {"包囲 with a formation", kOrderEncircle, [] {}, 0},
      {"包囲 without", kOrderEncircle, [] { F.Jin[kKou] = 0; }, 1},
      {"翼強化 against a 無将狙い kept", kOrderStrengthenWing,
       [] { F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderStrikeLeaderless; }, 0},
      {"翼強化 when the enemy changed its order", kOrderStrengthenWing,
       [] { F.Meirei[kShu] = kOrderStrikeLeaderless; F.ZenMeirei[kShu] = kOrderAttack; }, 1},
      {"翼強化 against a plain attack", kOrderStrengthenWing,
       [] { F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderAttack; }, 1},
      {"翼強化 against 弱将狙い at an already confused unit", kOrderStrengthenWing,
       [] {
         // The enemy kept its weakest-leader strike aimed at slot 3, whose unit is already
         // confused, so strengthening the wing is refused.
         F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderStrikeWeakest;
         F.NeraiIchi[kShu] = 3;
         F.ButaiJoutai[kKouGeneral[3]] = kUnitConfused;
       },
       1},
      {"翼強化 against 混乱狙い with the formation gone", kOrderStrengthenWing,
       [] { F.Meirei[kShu] = F.ZenMeirei[kShu] = kOrderStrikeConfused; F.Jin[kKou] = 0; }, 1},
      {"突破 against an encirclement", kOrderBreakThrough,
       [] { F.Meirei[kShu] = kOrderEncircle; }, 0},
      {"突破 with nothing to break", kOrderBreakThrough, [] {}, 1},
      {"the plan is judged by its own check", kOrderPlan, [] {}, 0},
  };
  for (const Case& c : cases) {
    // Every case starts from the fixture, engaged, with the attacker's favourite ground the river.
    // The row then sets the previous order and its own situation.
    SetUpArmies();
    F.ZenMeirei[kKou] = i16(c.previous);
    c.set();
    // Moving, for example, is allowed only when apart, off the favourite river and with a river
    // tile left. Each of the three other move rows breaks one of these conditions.
    EXPECT_EQ(SakusenFuka(kKou), c.refused) << c.what;
  }
}

}  // namespace
