// The player's field battles played by the program itself through a script: two large armies meet
// before 洛陽, 董卓's capital, and fight on to the end of the war's thirty days; and a battle the
// player leaves at his first chance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_fields.h"
#include "player_war_script.h"

namespace {

using FieldBattleProgram = PlayerWarProgram;

// Sixty thousand men on each side, 曹操's bought with his gold.
const std::string kLargeArmies =
    kLargeArmiesDeclared + kCommanderAndWing + kEveryMan + "click-com 51\nwait-input\n";

TEST_F(FieldBattleProgram, LargeArmiesFightOnUntilTheDaysRunOut) {
  std::string script = kLargeArmies +
                       "shot battle_first_wait\ndump first\n"
                       // Nothing to keep yet: continue is refused and the battle still waits.
                       "click-com 202\nwait-input\ndump refused\n"
                       "click-com 203\nwait-input\nshot battle_new_tactic\ndump tactic\n"
                       "click-com 202\nwait-input\ndump kept\n";
  // Then on, keeping his course where he may and letting his commander choose where not, to
  // the battle's end ("次へ", where continue stands).
  for (int i = 0; i < 150; ++i) script += "click 384 176\nwait-input\nclick 464 204\nwait-input\n";
  // The soldiers taken in the field are sent home, and the aftermath is over.
  Run(script + "click-com 28\nwait-input\ndump after\n");

  const std::string first = Dump("first");
  EXPECT_EQ(Field(first, "GameMode"), 500) << "the day's command is asked";
  EXPECT_EQ(Field(first, "YasenPhase"), 150) << "in the attacker's first slot";
  EXPECT_EQ(Field(first, "YasenStep"), 11);
  EXPECT_EQ(ArrayRow(first, "YComFlg", 2)[1], 12) << "no order to keep yet";
  const std::string refused = Dump("refused");
  EXPECT_EQ(Field(refused, "YasenPhase"), 150);
  EXPECT_EQ(Field(refused, "GameMode"), 500);
  const std::string tactic = Dump("tactic");
  EXPECT_GT(Field(tactic, "YasenPhase"), 150) << "the new tactic played the slot";
  // His commander chose a move to his favourite ground: a move is made once, so there is no
  // course to keep and continue is refused.
  EXPECT_EQ(ArrayField(tactic, "Meirei")[7], 8);
  EXPECT_EQ(ArrayRow(tactic, "YComFlg", 2)[1], 12);
  EXPECT_EQ(Field(Dump("kept"), "YasenPhase"), Field(tactic, "YasenPhase"));
  EXPECT_EQ(Field(Dump("kept"), "GameMode"), 500);

  const std::vector<int> results = WarResults("the player attacks");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], 72) << "the attacker's time ran out in the field";
  EXPECT_EQ(Field(Dump("after"), "YasenPhase"), 0) << "the battle is over";
  EXPECT_EQ(ArrayField(Dump("after"), "ToshiKun")[8], 8) << "洛陽 stands";
}

TEST_F(FieldBattleProgram, HeLeavesTheFieldAtOnce) {
  Run(kLargeArmies + "click-com 201\nwait-input\nshot battle_retreat\ndump left\n"
                     "click-com 226\nwait-input\ndump after\n");
  const std::string left = Dump("left");
  EXPECT_EQ(Field(left, "GameMode"), -260) << "the battle waits for its last click";
  EXPECT_EQ(Field(left, "SenKekka"), 27);
  EXPECT_EQ(Field(left, "SenShuuryou"), 1);
  EXPECT_EQ(WarResults("the player attacks"), std::vector<int>{27});
  const std::string after = Dump("after");
  EXPECT_NE(Field(after, "GameMode"), -260) << "the aftermath took over";
  EXPECT_EQ(Field(after, "YasenPhase"), 0);
}

}  // namespace
