// A game made ready at the program's start and again after an ending: the war's fixed tables are
// set with it.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.h"
#include "screens/fresh_game.h"
#include "shell/program.h"
#include "state/form1.h"

namespace {

using velmora::F;

class FreshGame : public GameFixture {};

void ExpectDayCommandsAvailable() {
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(F.YComFlg[i][1], i);
    EXPECT_EQ(F.YComFlg[i][2], i);
  }
}

TEST_F(FreshGame, TheWarTablesAreSetAtStartAndAfterAnEnding) {
  std::string error;
  ASSERT_TRUE(velmora::Form_Load(error)) << error;
  ExpectDayCommandsAvailable();
  // A finished war leaves the day commands as its last battle had them.
  F.YComFlg = {};
  F.YComFlg[2][1] = 12;
  ASSERT_TRUE(velmora::PrepareFreshGame(error)) << error;
  ExpectDayCommandsAvailable();
}

}  // namespace
