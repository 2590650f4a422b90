// Years of the campaign played through the real input path with the state checked after every
// event: the player rests every turn and answers whatever the month puts before him the way a
// patient player would, while the computer lords play on. A broken list, a general in two places
// or a figure out of its range stops the run at the event that caused it.
#include <gtest/gtest.h>

#include <string>

#include "engine/machine.h"
#include "game_fixture.h"
#include "shell/program.h"
#include "shell/script_targets.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/launch.h"

namespace {

using velmora::F;

class CampaignSoak : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  void ClickCommand(int n) {
    ASSERT_TRUE(GameFixture::ClickCommand(n)) << "command " << n << " in mode " << F.GameMode;
  }
};

// Twenty years of the player's turns on each seed.
TEST_P(CampaignSoak, YearsOfRestingThroughRivalsWarsAndDefeatsLeaveTheStateWhole) {
  velmora::Launch().seed = GetParam();
  velmora::M().checkInvariants = true;
  std::string error;
  ASSERT_TRUE(velmora::Form_Load(error)) << error;
  ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
  // The title's new game, lord of city 5, "はい".
  const auto NewGame = [&] {
    for (int n : {133, 134}) {
      ClickCommand(n);
      ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
    }
    ASSERT_TRUE(ClickCity(5));
    ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
    ClickCommand(17);
  };
  NewGame();

  // A resting lord of one city may well be conquered: the game then ends, and he begins again
  // from the title, so the years run on through defeats as well.
  int turns = 0, proposals = 0, defeats = 0, falls = 0, lastInPlay = 15;
  while (turns < 240) {
    ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000)) << "the game never waited";
    // The month's order holds every lord still in play: a lord who falls leaves it at once.
    int inPlay = 0;
    for (int k = 1; k <= velmora::kKunLast; ++k) inPlay += F.KunSeizon[k] == 1 ? 1 : 0;
    if (F.GameMode != 1) {
      ASSERT_EQ(F.TurnSuu, inPlay) << "in mode " << F.GameMode;
      falls += inPlay < lastInPlay ? 1 : 0;
      lastInPlay = inPlay;
    }
    switch (F.GameMode) {
      case 0:  // his turn: rest
        ClickCommand(6);
        ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
        ClickCommand(19);
        ++turns;
        break;
      case 80: ClickCommand(29); break;  // the accounts
      case 85: ClickCommand(22); break;  // the time limit's warning
      case 34: ClickCommand(22); break;  // a rival's alliance offer, declined
      // His generals' proposals, adopted and rejected in turn, and what a rival's proposal
      // puts before him (a call to arms, a general taken from him), closed.
      case 26: ClickCommand(++proposals % 2 ? 21 : 22); break;
      case -200: case 75: case 77: ClickCommand(22); break;
      // A rival marches on one of his cities: no city lord named, and no army sent out.
      case 67: ClickCommand(89); break;
      case 68: ClickCommand(18); break;
      // The siege of his city is over.
      case -250: ClickCommand(226); break;
      // After a war on him: captured soldiers sent home, captured generals let go, and a
      // prisoner's audience answered with his release.
      case 35: ClickCommand(28); break;
      case 36: ClickCommand(18); break;
      case 37: ClickCommand(24); break;
      // He lost his last city: back to the title, and a new game.
      case -5:
        ++defeats;
        ClickCommand(19);
        ASSERT_TRUE(loop.RunUntilIdle(velmora::MidiTimer, 600000));
        ASSERT_EQ(F.GameMode, 1) << "the title again";
        NewGame();
        lastInPlay = 15;
        break;
      default: FAIL() << "the game waits in mode " << F.GameMode << ", window " << F.WindowState;
    }
  }
  EXPECT_GT(proposals, 0) << "his generals spoke up";
  EXPECT_GT(falls, 0) << "rivals conquered and destroyed one another";
  EXPECT_LT(defeats, 40);
  EXPECT_TRUE(velmora::CheckInvariants(F).empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, CampaignSoak, ::testing::Values(1, 4, 9));

}  // namespace
