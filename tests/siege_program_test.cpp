// The player's sieges played by the program itself through a script: he besieges 洛陽 after
// beating its field army, breaks into his own repeated command, calls on the castle lord to
// surrender and is refused, and storms the walls to the end; and a siege where 董卓's army is
// still on the march from a far capital, arrives, and turns the siege into a field battle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "player_war_script.h"

namespace {

using SiegeProgram = PlayerWarProgram;

TEST_F(SiegeProgram, HeBreaksInIsRefusedAndStormsTheWalls) {
  Run(kDeclare + kFill +
      "war-result 32\nclick-com 51\nwait-input\nclick-com 226\nwait-input\ndump asked\n"
      // The force attack, repeated day after day until he clicks into it.
      "click-com 221\nadvance 2500\nclick 300 300\nwait-input\nshot siege_interrupted\n"
      "dump interrupted\n"
      // The call to surrender: the castle lord of a capital refuses it, and it is crossed out.
      "click-com 224\nwait-input\nshot siege_refused\ndump refused\n"
      "click-com 224\nwait-input\ndump crossedOut\n"
      "click-com 221\nwait-input\nshot siege_stormed\ndump stormed\n"
      "click-com 226\nwait-input\ndump aftermath\n");
  const std::string asked = Dump("asked");
  EXPECT_EQ(Field(asked, "GameMode"), 1000) << "the siege asks for his command";
  EXPECT_EQ(Field(asked, "SenKeitai"), 3);
  EXPECT_EQ(Field(asked, "SenNichi"), 1);

  const std::string interrupted = Dump("interrupted");
  EXPECT_EQ(Field(interrupted, "GameMode"), 1000) << "asked again the next morning";
  EXPECT_GT(Field(interrupted, "SenNichi"), 1);
  EXPECT_LT(Field(interrupted, "SenNichi"), 31);

  const std::string refused = Dump("refused");
  EXPECT_EQ(Field(refused, "GameMode"), 1000) << "refused, he is asked again";
  EXPECT_EQ(Field(refused, "KankokuZumi"), 3);
  EXPECT_EQ(ArrayField(refused, "KJcomOK")[224], 0) << "no second call in this siege";
  EXPECT_EQ(ArrayField(refused, "KJcomOK")[221], 1);
  EXPECT_EQ(Field(Dump("crossedOut"), "GameMode"), 1000) << "the crossed-out call does nothing";
  EXPECT_EQ(Field(Dump("crossedOut"), "SenNichi"), Field(refused, "SenNichi"));

  const std::string stormed = Dump("stormed");
  EXPECT_EQ(Field(stormed, "GameMode"), -250) << "the siege waits for its last click";
  const std::vector<int> results = WarResults("the player attacks");
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], 32);
  EXPECT_TRUE(std::set<int>({21, 50, 51, 52, 71}).count(results[1])) << results[1];
  EXPECT_NE(Field(Dump("aftermath"), "GameMode"), -250) << "the aftermath took over";
}

TEST_F(SiegeProgram, TheReliefArmyArrivesAndTheBattleScreenTakesOver) {
  // 董卓 holds court in 長安 (city 9), ten days from 洛陽: his field army is still on the march
  // when the attacker reaches the walls.
  Run("set KunHonkyo[8] 9\nset ToshiEnkyori[8][9] 10\n" + kDeclare + kFill +
      "click-com 51\nwait-input\nshot siege_kind1\ndump besieged\n"
      // Starving the city costs no men, so the siege lasts until the army arrives.
      "click-com 223\nwait-input\nshot siege_relief\ndump relief\n"
      "click-com 226\nwait-input\nshot siege_relief_battle\ndump battle\n");
  const std::string besieged = Dump("besieged");
  EXPECT_EQ(Field(besieged, "SenKeitai"), 1) << "the walls first";
  EXPECT_EQ(Field(besieged, "GameMode"), 1000);
  EXPECT_EQ(ArrayField(besieged, "SenKyori")[8], 10);

  const std::string relief = Dump("relief");
  EXPECT_EQ(Field(relief, "GameMode"), -250);
  EXPECT_EQ(Field(relief, "SenShuuryou"), 13) << "the relief army has come";
  EXPECT_EQ(Field(relief, "SenNichi"), 11) << "on the first day after its arrival day";

  const std::string battle = Dump("battle");
  EXPECT_EQ(Field(battle, "SenKeitai"), 2);
  EXPECT_EQ(Field(battle, "WindowState"), 20000);
  EXPECT_EQ(Field(battle, "GameMode"), 500) << "the field battle asks for his day's command";
  EXPECT_EQ(Field(battle, "GoryuuFlg"), 1);
  EXPECT_EQ(ArrayField(battle, "GoryuuHei")[8], 0) << "the relief army fights";
  EXPECT_GT(ArrayField(battle, "RoujouHei")[8], 0) << "the garrison is back inside";
}

}  // namespace
