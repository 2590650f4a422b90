// The follow-up effects of an order (each with its line, speaker and redraw), and leading units
// rushing ahead after an attack.
#include <gtest/gtest.h>

#include "campaign/seeded_draws.h"
#include "field/field_fixture.h"
#include "field/follow_up.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using namespace velmora;
using namespace velmora::test;

// The attacker's 大将 has generalship 6 and the defender's generals 0, so every chance of the
// attacker's effects holds; `Never` takes the attacker's generalship away, so none does.
void SureOfEveryChance() {
  SetUpArmies();
  F.BuShogun[kKouGeneral[1]] = 6;
  for (int slot = 1; slot <= 3; ++slot) F.BuShogun[kShuGeneral[slot]] = 0;
}
void Never() { F.BuShogun[kKouGeneral[1]] = 0; }

// One row of the table gives the order, the situation set on top of SureOfEveryChance, and what
// TsuikaCheck must leave in Kahi, the shown mode, the speaker, the redraw code and the defender's
// formation.
struct Effect {
  const char* what;
  int order;
  void (*set)();
  // This is 1 when the call produced an effect to show. With 0 the mode must stay as it was, and
  // the other expectations are skipped.
  int kahi;
  int message, speaker, redraw;  // when kahi is 1
  int jin;                       // the defender's formation after (3 before)
};

TEST(TsuikaCheck, EachOrdersEffectWithItsLineSpeakerAndRedraw) {
  const int taishou = kShuGeneral[1];
  const Effect effects[] = {
      {"追い立て: the enemy 大将 is driven off", kOrderDrive, [] {}, 1, kModeDrivenOff, taishou,
       kModeDrivenOff, 3},

      {"突撃 breaks a step of the formation", kOrderCharge, [] {}, 1, kModeChargeShakes, taishou,
       kModeChargeShakes, 2},
      {"突撃 breaks the last step", kOrderCharge, [] { F.Jin[kShu] = 1; }, 1,
       kModeFormationCollapsed, taishou, kModeChargeShakes, 0},
      {"突撃 into the enemy's favourite ground never breaks it", kOrderCharge,
       [] { F.Chikei[kShu] = F.BuHeishu[kShuGeneral[1]]; }, 1, kModeChargeHeld, taishou, 0, 3},
      {"突撃 into a parry is parried even with the formation gone", kOrderCharge,
       [] { F.Meirei[kShu] = kOrderParry; F.Jin[kShu] = 0; }, 1, kModeChargeParried, taishou,
       0, 0},
      {"突撃 into a collapsed formation does nothing more", kOrderCharge,
       [] { F.Jin[kShu] = 0; }, 0, 0, 0, 0, 0},
      {"突撃 that misses", kOrderCharge, Never, 0, 0, 0, 0, 3},

      {"弱将狙い confuses the weakest leader", kOrderStrikeWeakest, [] {}, 1,
       kModeWeakestConfused, kShuGeneral[2], kModeWeakestConfused, 3},
      {"弱将狙い that misses", kOrderStrikeWeakest, Never, 1, kModeWeakestUnmoved, kShuGeneral[2],
       0, 3},
      {"弱将狙い at a leader already confused", kOrderStrikeWeakest,
       [] { F.ButaiJoutai[kShuGeneral[2]] = kUnitConfused; }, 0, 0, 0, 0, 3},
      {"弱将狙い into a strengthened wing", kOrderStrikeWeakest,
       [] { F.Meirei[kShu] = kOrderStrengthenWing; }, 1, kModeWingStrengthened, taishou, 0, 3},

      {"無将狙い always tells, even from the weakest attacker", kOrderStrikeLeaderless, Never, 1,
       kModeWingShaken, taishou, kModeWingShaken, 2},
      {"無将狙い on the last step", kOrderStrikeLeaderless, [] { F.Jin[kShu] = 1; }, 1,
       kModeFormationCollapsed, taishou, kModeWingShaken, 0},
      {"無将狙い into a strengthened wing", kOrderStrikeLeaderless,
       [] { F.Meirei[kShu] = kOrderStrengthenWing; }, 1, kModeWingStrengthened, taishou, 0, 3},
      {"無将狙い at a collapsed formation", kOrderStrikeLeaderless, [] { F.Jin[kShu] = 0; }, 0, 0,
       0, 0, 0},

      {"混乱狙い shakes the formation; the general struck speaks", kOrderStrikeConfused, [] {}, 1,
       kModeConfusedStruck, kShuGeneral[3], kModeConfusedStruck, 2},
      {"混乱狙い on the last step: the 大将 speaks", kOrderStrikeConfused,
       [] { F.Jin[kShu] = 1; }, 1, kModeFormationCollapsed, taishou, kModeConfusedStruck, 0},
      {"混乱狙い withstood", kOrderStrikeConfused, Never, 1, kModeStrikeWithstood, kShuGeneral[3],
       0, 3},
      {"混乱狙い into a strengthened wing", kOrderStrikeConfused,
       [] { F.Meirei[kShu] = kOrderStrengthenWing; }, 1, kModeWingStrengthened, taishou, 0, 3},

      {"突破 breaks the formation at once", kOrderBreakThrough, [] {}, 1, kModeBrokenThrough,
       taishou, kModeBrokenThrough, 0},
      {"突破 that fails", kOrderBreakThrough, Never, 0, 0, 0, 0, 3},

      {"an ordinary attack has no effect", kOrderAttack, [] {}, 0, 0, 0, 0, 3},
  };
  // Every row starts from a fresh setup, so one row's formation, unit states or orders cannot leak
  // into the next.
  for (const Effect& e : effects) {
    SureOfEveryChance();
    F.Meirei[kKou] = i16(e.order);
    // Slot 2 is the weakest for the weakest-leader strike and slot 3 the target of the confused
    // strike. That is why those rows name kShuGeneral[2] and kShuGeneral[3] as speakers.
    F.YowaIchi[kShu] = 2;
    F.NeraiIchi[kKou] = 3;
    F.Jin[kShu] = 3;
    // A known mode of 1 lets the rows with kahi 0 check that TsuikaCheck left the mode alone.
    F.GameMode = 1;
    // The row's situation is applied last so it overrides the fixture and the lines above, which
    // the rows that set Jin or the enemy's order need.
    e.set();
    TsuikaCheck();
    SCOPED_TRACE(e.what);
    EXPECT_EQ(F.Kahi, e.kahi);
    EXPECT_EQ(F.Jin[kShu], e.jin);
    if (e.kahi == 0) {
      EXPECT_EQ(F.GameMode, 1);
      continue;
    }
    EXPECT_EQ(F.GameMode, e.message);
    EXPECT_EQ(F.HanashiteKun, kShu);
    EXPECT_EQ(F.SelBu, e.speaker);
    EXPECT_EQ(F.BubunCode, e.redraw);
    // The chart's caption shows an effect only when it struck.
    const bool struck = e.redraw != 0 && e.message != kModeDrivenOff;
    EXPECT_EQ(F.KoukaHyouji, struck ? 1 : 0);
  }
}

TEST(TsuikaCheck, AConfusedWeakestLeaderIsCountedAndTheBreakThroughMarked) {
  SureOfEveryChance();
  F.YowaIchi[kShu] = 2;
  // Here the confused strike also aims at slot 2, the weakest. The test checks only that the
  // struck unit is confused and counted once.
  F.NeraiIchi[kKou] = 2;
  F.Meirei[kKou] = kOrderStrikeWeakest;
  TsuikaCheck();
  EXPECT_EQ(F.ButaiJoutai[kShuGeneral[2]], kUnitConfused);
  EXPECT_EQ(F.KonranSuu[kShu], 1);

  SureOfEveryChance();
  F.Meirei[kKou] = kOrderBreakThrough;
  TsuikaCheck();
  EXPECT_EQ(F.ToppaFlg, 1);
}

TEST(TsuikaCheck, TheCallAfterAnEffectWasShownOnlyClearsTheMark) {
  SureOfEveryChance();
  F.Meirei[kKou] = kOrderStrikeLeaderless;
  TsuikaCheck();
  ASSERT_EQ(F.Kahi, 1);
  F.Kahi = 99;  // the step machine marks it shown
  // The second call sees the mark and clears it to 0 without striking again, so the formation
  // falls from 3 to 2 only once.
  TsuikaCheck();
  EXPECT_EQ(F.Kahi, 0);
  EXPECT_EQ(F.Jin[kShu], 2) << "struck once only";
}

TEST(TsuikaCheck, FireArrowsSetOnlyAForestAlightAndNotInTheLastTimeOfDay) {
  struct Case { int terrain, phase; bool fire; };
  // Phases 100 and 850 light the forest, while 900 and 950 do not. Plain and river never burn at
  // any phase.
  for (const Case c : {Case{kTerrainForest, 100, true}, Case{kTerrainForest, 850, true},
                       Case{kTerrainForest, 900, false}, Case{kTerrainForest, 950, false},
                       Case{kTerrainPlain, 100, false}, Case{kTerrainRiver, 500, false}}) {
    SureOfEveryChance();
    F.Chikei[kShu] = i16(c.terrain);
    F.YasenPhase = i16(c.phase);
    F.Meirei[kKou] = kOrderFireArrows;
    TsuikaCheck();
    SCOPED_TRACE(testing::Message() << "terrain " << c.terrain << " slot " << c.phase);
    EXPECT_EQ(F.Kahi, c.fire ? 1 : 0);
    // A lit forest turns the defender's ground into burning terrain; otherwise the ground stays as
    // set.
    EXPECT_EQ(F.Chikei[kShu], c.fire ? kTerrainBurning : c.terrain);
    if (c.fire) {
      EXPECT_EQ(F.GameMode, kModeForestAlight);
      EXPECT_EQ(F.BubunCode, kModeForestAlight);
      EXPECT_EQ(F.SelBu, kShuGeneral[1]);
    }
  }
}

TEST(TsuikaCheck, CalmingVisitsTheConfusedUnitsOneACall) {
  SetUpArmies();
  F.Meirei[kKou] = kOrderCalm;
  // Slots 1 and 3 confused; generalship 8 makes calming certain (4 in 4), 0 leaves it to 4 in 12.
  F.ButaiJoutai[kKouGeneral[1]] = F.ButaiJoutai[kKouGeneral[3]] = kUnitConfused;
  F.BuShogun[kKouGeneral[1]] = 8;
  F.BuShogun[kKouGeneral[3]] = 0;
  F.KonranSuu[kKou] = 2;
  F.SingenJun = 0;
  // Seeds the draws so that the 4-in-12 chance of the slot-3 unit fails, as the second call's
  // expectations require.
  SeedFor({{12, Above(4)}});

  TsuikaCheck();
  EXPECT_EQ(F.Kahi, 1);
  EXPECT_EQ(F.GameMode, kModeUnitCalmed);
  EXPECT_EQ(F.BubunCode, kModeUnitCalmed);
  EXPECT_EQ(F.HanashiteKun, kKou);
  EXPECT_EQ(F.SelBu, kKouGeneral[1]);
  EXPECT_EQ(F.KonranSuu[kKou], 1);

  // Marks the effect shown. The next call moves on to the next confused unit, here slot 3, whose
  // failure still counts as an effect, with no redraw.
  F.Kahi = 99;
  TsuikaCheck();
  EXPECT_EQ(F.Kahi, 1);
  EXPECT_EQ(F.GameMode, kModeUnitStillConfused);
  EXPECT_EQ(F.BubunCode, 0);
  EXPECT_EQ(F.SelBu, kKouGeneral[3]);
  EXPECT_EQ(F.ButaiJoutai[kKouGeneral[3]], kUnitConfused);

  F.Kahi = 99;
  TsuikaCheck();
  EXPECT_EQ(F.Kahi, 0) << "no unit left to visit";
}

TEST(TsuikaCheck, HoldingBackAlwaysReachesThe大将sUnitAndTheBoldResist) {
  SetUpArmies();
  F.Meirei[kKou] = kOrderHoldBack;
  for (int slot = 1; slot <= 3; ++slot) F.ButaiJoutai[kKouGeneral[slot]] = kUnitOverAdvanced;
  F.BuSekkyoku[kKouGeneral[1]] = 11;  // the 大将 obeys however bold
  F.BuSekkyoku[kKouGeneral[2]] = 8;   // 4 in 4
  F.BuSekkyoku[kKouGeneral[3]] = 0;   // 4 in 12
  F.SingenJun = 0;
  SeedFor({{12, Above(4)}});
  // Each call visits the next over-advanced unit in slot order. Slots 1 and 2 obey and slot 3
  // resists, so only that unit remains in the count of one checked after the loop.
  for (int slot = 1; slot <= 3; ++slot) {
    TsuikaCheck();
    ASSERT_EQ(F.Kahi, 1) << "slot " << slot;
    EXPECT_EQ(F.SelBu, kKouGeneral[slot]);
    EXPECT_EQ(F.GameMode, slot < 3 ? kModeUnitHeldBack : kModeUnitNotHeldBack);
    F.Kahi = 99;
  }
  EXPECT_EQ(F.TosshutsuSuu[kKou], 1);
  TsuikaCheck();
  EXPECT_EQ(F.Kahi, 0);
}

TEST(DeruCheck, AnAttackCarriesBoldUnitsAheadOneACall) {
  SetUpArmies();
  F.Meirei[kKou] = kOrderAllOut;
  F.BuSekkyoku[kKouGeneral[1]] = 15;  // 15 in 15
  F.BuSekkyoku[kKouGeneral[2]] = 0;   // never
  F.BuSekkyoku[kKouGeneral[3]] = 15;
  // With the order reset, the first call takes slot 1 and SingenJun reads 1 afterwards. Slot 2, at
  // boldness 0, is passed over, so the second call lands on slot 3.
  F.SingenJun = 0;
  DeruCheck();
  EXPECT_EQ(F.Kahi, 1);
  EXPECT_EQ(F.SingenJun, 1);
  EXPECT_EQ(F.GameMode, kModeUnitRushesAhead);
  EXPECT_EQ(F.BubunCode, kModeUnitRushesAhead);
  EXPECT_EQ(F.HanashiteKun, kKou);
  EXPECT_EQ(F.SelBu, kKouGeneral[1]);
  DeruCheck();
  EXPECT_EQ(F.Kahi, 1);
  EXPECT_EQ(F.SelBu, kKouGeneral[3]);
  // Two units rushed ahead, slots 1 and 3, and the third call finds no one left.
  EXPECT_EQ(F.TosshutsuSuu[kKou], 2);
  DeruCheck();
  EXPECT_EQ(F.Kahi, 0);

  // Only an attack: a volley carries no one away however bold.
  SetUpArmies();
  // A volley instead of an attack: DeruCheck reports nothing and the bold unit stays normal.
  F.Meirei[kKou] = kOrderArrows;
  F.BuSekkyoku[kKouGeneral[1]] = 15;
  F.SingenJun = 0;
  DeruCheck();
  EXPECT_EQ(F.Kahi, 0);
  EXPECT_EQ(F.ButaiJoutai[kKouGeneral[1]], kUnitNormal);
}

}  // namespace
