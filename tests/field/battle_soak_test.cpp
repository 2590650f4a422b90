// Many slots of random orders carried out by the rules alone, as the battle screen runs them: the
// order, its follow-up effects and rushes ahead until none is left, its fatigue, the loss, and the
// fire. Whatever the orders, the state stays whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "field/combat.h"
#include "field/field_fixture.h"
#include "field/follow_up.h"
#include "field/orders.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using namespace velmora::test;

constexpr int kOrders[] = {
    kOrderRally, kOrderCalm, kOrderReform, kOrderFallBackReform, kOrderFallBackArrows,
    kOrderFallBack, kOrderFallBackMove, kOrderMove, kOrderHoldBack, kOrderRest, kOrderRestNext,
    kOrderReformNext, kOrderMoveNext, kOrderArrowsNext, kOrderPanic, kOrderAdvance,
    kOrderAdvanceAttack, kOrderDrive, kOrderArrows, kOrderFireArrows, kOrderAttack, kOrderCharge,
    kOrderAllOut, kOrderStrikeWeakest, kOrderStrikeLeaderless, kOrderStrikeConfused,
    kOrderEncircle, kOrderStrengthenWing, kOrderBreakThrough, kOrderParry, kOrderDefend,
    kOrderDefendCounter, kOrderPlan};
constexpr int kMoveTargets[] = {kMoveToFavourite, kTerrainPlain, kTerrainMountain, kTerrainRiver,
                                kTerrainForest, kMoveToAnyOther};

int Pick(int n) { return Rng().Between1And(n) - 1; }

// Runs a step that the machine repeats while it finds something; it must run dry.
template <typename Check>
void UntilNothingIsLeft(Check check, bool markShown) {
  F.Kahi = 0;
  F.SingenJun = 0;
  for (int call = 0; call < 8; ++call) {
    check();
    if (F.Kahi == 0) return;
    F.Kahi = i16(markShown ? 99 : 0);
  }
  FAIL() << "the check never ran dry";
}

void PlaySlot(int actor, int other) {
  F.KoudouKun = u8(actor);
  F.AiteKun = u8(other);
  F.YasenPhase = i16(100 + 50 * Pick(18));
  const int order = kOrders[Pick(int(std::size(kOrders)))];
  F.Meirei[actor] = i16(order);
  F.IdouSaki[actor] = u8(kMoveTargets[Pick(int(std::size(kMoveTargets)))]);
  F.IdouSaki[other] = u8(kMoveTargets[Pick(int(std::size(kMoveTargets)))]);
  F.NeraiIchi[actor] = u8(1 + Pick(3));
  F.YowaIchi[other] = i16(1 + Pick(3));
  F.HeiTaiSuu[actor] = i16((F.ShutsuHei[actor] + 999) / 1000);

  MeireiJikkou();
  MeireiHirouTsuika();
  F.UchiteKun = u8(actor);
  F.HigaiKun = u8(order == kOrderPanic ? actor : other);
  HeisiShometsu();
  UntilNothingIsLeft(TsuikaCheck, true);
  UntilNothingIsLeft(DeruCheck, false);
  if (MorimoeCheck()) ShousiShori();
  F.ZenMeirei[actor] = F.Meirei[actor];
}

void ExpectWhole(int tiles, int seed, int slot) {
  SCOPED_TRACE(testing::Message() << "seed " << seed << " slot " << slot);
  EXPECT_EQ(TilesOfCity(), tiles);
  // Every soldier lost was wounded, killed or went over (in a panic, to his own striker).
  EXPECT_EQ(F.HigaiKei[kKou] + F.HigaiKei[kShu],
            F.FushouKei[kKou] + F.SishaKei[kKou] + F.FushouKei[kShu] + F.SishaKei[kShu] +
                F.HoryoHei[kKou] + F.HoryoHei[kShu]);
  for (int kun : {kKou, kShu}) {
    EXPECT_GE(F.ShutsuHei[kun], 0);
    EXPECT_EQ(F.Higai[kun], 0);
    EXPECT_EQ(F.ShutsuHei[kun] + F.HigaiKei[kun], 10000);
    EXPECT_GE(F.Chikei[kun], kTerrainPlain);
    EXPECT_LE(F.Chikei[kun], kTerrainBurning);
    EXPECT_GE(F.Jin[kun], 0);
    EXPECT_LE(F.Jin[kun], F.JinMax[kun]);
    EXPECT_GE(F.Yumiya[kun], 0);
    EXPECT_GE(F.Hirou[kun], 0);
    EXPECT_LE(F.Hirou[kun], 100);
    EXPECT_LE(F.Shiki[kun], 100);
    EXPECT_GE(F.GamenHei[kun], 0);
    EXPECT_LE(F.GamenHei[kun], F.ShutsuHei[kun]);
    const i16 confused = F.KonranSuu[kun], ahead = F.TosshutsuSuu[kun];
    SJoutaiCheck(kun);
    EXPECT_EQ(F.KonranSuu[kun], confused);
    EXPECT_EQ(F.TosshutsuSuu[kun], ahead);
  }
}

TEST(FieldRules, RandomOrdersKeepTheArmiesTheirTilesAndTheirCountsWhole) {
  for (int seed = 1; seed <= 40; ++seed) {
    SetUpArmies();
    Rng().Seed(std::uint64_t(seed));
    for (int bu = 1; bu <= 6; ++bu) {
      F.BuShogun[bu] = i16(Pick(7));
      F.BuSekkyoku[bu] = u8(Pick(12));
      F.BuHeishu[bu] = u8(Pick(5));  // 0 too, as the scenario allows
    }
    const int tiles = TilesOfCity();
    for (int slot = 0; slot < 300; ++slot) {
      if (F.ShutsuHei[kKou] == 0 || F.ShutsuHei[kShu] == 0) break;
      const bool defender = slot % 2 == 0;
      PlaySlot(defender ? kShu : kKou, defender ? kKou : kShu);
      ExpectWhole(tiles, seed, slot);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
