// Wars of the player fought on the battle screens through the real input path, with the state
// checked after every event: he marches on a neighbour again and again, and answers whatever the
// battle asks the way a restless player would (a new tactic or keeping his course by day, now and
// then a retreat; a siege command, an interrupt, a call to surrender), then deals with his
// prisoners and marches again. A broken list, a general in two places or a figure out of its
// range stops the run at the event that caused it.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine/machine.h"
#include "game_fixture.h"
#include "screens/dispatch.h"
#include "shell/program.h"
#include "shell/script_targets.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/launch.h"
#include "state/modes.h"

namespace {

using velmora::F;

class BattleSoak : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  // A city of another lord next to one of the player's, or 0.
  int Target() const {
    for (int c = 1; c <= velmora::kToshiLast; ++c) {
      if (F.ToshiKun[c] != F.MyKun) continue;
      for (int s = 0; s <= 3; ++s) {
        const int n = F.ToshiRinsetsu[s][c];
        if (n != 0 && F.ToshiKun[n] != F.MyKun) return n;
      }
    }
    return 0;
  }

  // The war command on `city`, and an army of a commander, a wing, troops and arrows.
  bool MarchOn(int city) {
    const int me = F.MyKun;
    // The campaign between his wars is not what this soak is about: his coffers and his
    // barracks are kept full and his generals rested, so that he can always march.
    F.KunKane[me] = 30000;
    F.KunKougekiHei[me] = 20000;
    F.KunKunrenHei[me] = 0;
    for (int p = 1; p <= F.KunBushoSuu[me]; ++p) F.BuKyuyou[F.KunBusho[p][me]] = 6;
    if (!ClickCommand(1)) return false;
    if (!Idle()) return false;
    if (!ClickCity(city)) return false;
    if (!Idle() || !ClickCommand(17) || !Idle()) return false;
    for (int n : {54, 69, 53}) {
      if (!ClickCommand(n) || !Idle()) return false;
    }
    for (int n : {60, 60, 64, 64, 64}) ClickCommand(n);
    return Idle() && ClickCommand(51);
  }
};

TEST_P(BattleSoak, WarAfterWarOnTheBattleScreensLeavesTheStateWhole) {
  velmora::Launch().seed = GetParam();
  velmora::M().checkInvariants = true;
  std::mt19937 player(GetParam());
  const auto OneIn = [&](int n) { return std::uniform_int_distribution<int>(1, n)(player) == 1; };
  std::string error;
  ASSERT_TRUE(velmora::Form_Load(error)) << error;
  ASSERT_TRUE(Idle());
  for (int n : {133, 134}) {
    ASSERT_TRUE(ClickCommand(n));
    ASSERT_TRUE(Idle());
  }
  ASSERT_TRUE(ClickCity(7));
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(ClickCommand(17));

  std::set<int> seen;
  int wars = 0, answers = 0;
  while (wars < 6 && answers < 1500) {
    ASSERT_TRUE(Idle()) << "the game never waited, in mode " << F.GameMode;
    seen.insert(F.GameMode);
    ++answers;
    switch (F.GameMode) {
      case 0: {  // his turn: march, or rest when nobody borders him
        const int city = Target();
        if (city != 0 && MarchOn(city)) {
          ++wars;
        } else if (F.GameMode == 0 || F.WindowState == 1000) {
          ASSERT_TRUE(ClickCommand(6));
          ASSERT_TRUE(Idle());
          ASSERT_TRUE(ClickCommand(19));
        } else {
          velmora::Cansel();
        }
        break;
      }
      case velmora::kModeBattleOrders:
        if (OneIn(40)) ClickCommand(201);
        else if (OneIn(2) && F.YComFlg[2][1] != 12) ClickCommand(202);
        else ClickCommand(203);
        break;
      // At night he mostly leaves the plan to his commanders, now and then withdrawing.
      case velmora::kModeNightOrders: ClickCommand(OneIn(4) ? 204 : 206); break;
      case velmora::kModeStrategistPlan: ClickCommand(OneIn(2) ? 219 : 220); break;
      case velmora::kModeBattleRetreat:
      case velmora::kModeSiegeRetreat: ClickCommand(226); break;
      case velmora::kModeSiegeOrders: {
        // A call to surrender once crossed out only plays the refusal; another command follows.
        const int command = 221 + std::uniform_int_distribution<int>(0, 4)(player);
        ClickCommand(command == 225 && !OneIn(10) ? 221 : command);
        // Now and then he breaks into his own repeated command.
        if (OneIn(4)) {
          loop.RunFor(3000);
          ClickAt(300, 300);
        }
        break;
      }
      case 80: ClickCommand(29); break;  // the accounts
      case 85: ClickCommand(22); break;  // the time limit's warning
      case 34: ClickCommand(22); break;  // a rival's alliance offer, declined
      case 26: ClickCommand(22); break;  // a proposal, rejected
      case -200: case 75: case 77: ClickCommand(22); break;
      case 67: ClickCommand(89); break;  // a rival marches on him: no city lord named
      case 68: ClickCommand(18); break;  // and no army sent out
      case 35: ClickCommand(28); break;  // captured soldiers sent home
      case 36: ClickCommand(OneIn(2) ? 17 : 18); break;  // captured generals heard or let go
      case 37: ClickCommand(23 + std::uniform_int_distribution<int>(0, 2)(player)); break;
      case -3: case -5: case 1:  // the game is over either way
        wars = 6;
        break;
      default:
        FAIL() << "the game waits in mode " << F.GameMode << ", window " << F.WindowState;
    }
  }
  EXPECT_GE(wars, 1) << "he marched";
  EXPECT_TRUE(seen.count(velmora::kModeBattleRetreat)) << "a field battle was fought to its end";
  EXPECT_TRUE(seen.count(velmora::kModeSiegeRetreat)) << "a siege was fought to its end";
  EXPECT_TRUE(velmora::CheckInvariants(F).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BattleSoak, ::testing::Values(2, 5, 8));

}  // namespace
