// Relief forces: the ally's general arrives on his turn, attacks in each of his side's slots and
// withdraws on another turn, once per war.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/field_fixture.h"
#include "field/relief.h"
#include "field_battle_fixture.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using field_test::FieldBattle;

constexpr int kReliefGeneral = 30;

TEST(EngunKougekiCheck, ComesAttacksAndGoesOncePerWar) {
  using namespace velmora::test;
  SetUpArmies();
  F.EngunBu[kKou] = kReliefGeneral;
  F.EngunJoutai[kKou] = 1;
  F.EngunTouchaku[kKou] = 8;
  F.EngunTettai[kKou] = 20;
  struct Turn {
    int turn, result, stateAfter;
  };
  for (const Turn t : {Turn{7, 0, 1}, Turn{8, 1, 2}, Turn{9, 2, 2}, Turn{19, 2, 2},
                       Turn{20, 3, 0}, Turn{21, 0, 0}, Turn{40, 0, 0}}) {
    F.SenTurn = i16(t.turn);
    EXPECT_EQ(EngunKougekiCheck(), t.result) << "turn " << t.turn;
    EXPECT_EQ(F.EngunJoutai[kKou], t.stateAfter) << "turn " << t.turn;
  }
  F.KoudouKun = kShu;
  F.AiteKun = kKou;
  F.SenTurn = 10;
  EXPECT_EQ(EngunKougekiCheck(), 0) << "the other side has no relief force";
}

TEST(EngunKougeki, StrikesByTheReliefGeneralsGeneralship) {
  using namespace velmora::test;
  SetUpArmies();
  F.EngunBu[kKou] = kReliefGeneral;
  for (const int shogun : {0, 4, 6}) {
    F.BuShogun[kReliefGeneral] = i16(shogun);
    EngunKougeki();
    EXPECT_EQ(F.Higai[kShu], 50 * shogun + 200);
  }
}

// In a real battle the relief force speaks on its arrival, then attacks in every slot of its
// side until it withdraws, and never in the other side's slots.
TEST_F(FieldBattle, AReliefForceAttacksInEachOfItsSidesSlotsFromArrivalToWithdrawal) {
  Start(true);
  F.EngunKun[me] = u8(rival == 2 ? 3 : 2);
  F.EngunBu[me] = kReliefGeneral;
  F.EngunJoutai[me] = 1;
  F.EngunTouchaku[me] = 6;
  F.EngunTettai[me] = 12;
  std::vector<int> reliefSteps;
  std::vector<int> actors;
  while (F.SenTurn <= 16 && F.YasenStep != 226) {
    Tick();
    const int step = F.YasenStep;
    if (step >= 121 && step <= 129) {
      reliefSteps.push_back(step);
      actors.push_back(F.KoudouKun);
    }
  }
  ASSERT_NE(F.YasenStep, 226) << "the battle ended before the relief force withdrew";
  EXPECT_TRUE(std::all_of(actors.begin(), actors.end(), [&](int k) { return k == me; }));
  // The defender acts first, so the player (attacking) acts in the even turns: arrival at 6,
  // attacks at 6, 8, 10 and the last at 12.
  const std::vector<int> expected = {121, 122, 123, 126, 123, 126, 123, 126, 123, 126, 128, 129};
  EXPECT_EQ(reliefSteps, expected);
  EXPECT_EQ(F.EngunJoutai[me], 0);
}

}  // namespace
