// The player's wars played by the program itself through a script: his declaration and every
// way of backing out of it, the sortie window filled and the army sent out, the war decided by
// the script or fought out by days; and a rival's attack on one of his cities, with the city
// lord chosen and the sortie question answered both ways, and on his capital, which needs no
// city lord.
//
// Lord 7 (cities 7 and 11, capital 11) plays. Lords 4, 5 and 6 border city 7, lords 8, 10 and
// 11 his capital. Until the aftermath of his wars is in, a war that reaches it leaves the army
// slots as they stood, so the runs that fight one go without the state checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "player_war_script.h"
#include "run_program.h"

namespace {

// Rivals whose capitals border `city` take it for their fixed target with the troops and gold
// to march on it, and the player rests, so the month's clock runs them.
std::string RivalsTarget(int city, std::initializer_list<int> lords) {
  std::string s;
  for (int k : lords) {
    const std::string at = "[" + std::to_string(k) + "] ";
    s += "set KunMokuhyou" + at + std::to_string(city) + "\nset KunMokuhyouKotei" + at +
         "1\nset KunMokuhyouKun" + at + "7\nset KunKane" + at + "20000\nset KunKougekiHei" +
         at + "10000\nset KunSouHei" + at + "12000\n";
  }
  return s + "click-com 6\nwait-input\nclick-com 19\nwait-input\n";
}

// A battle answered to its end whatever it asks: by day a new tactic, then "continue" (which is
// also where "次へ" stands at a battle's end), and in a siege the force attack. The script
// cannot ask which window waits, so it clicks where each answer stands; a click that finds its
// window closed lands on no button and does nothing.
std::string FightItOut() {
  std::string s;
  for (int i = 0; i < 100; ++i)
    s += "click 464 204\nwait-input\nclick 384 176\nwait-input\nclick 256 528\nwait-input\n";
  return s;
}

// What backing out must leave as it was.
void ExpectAsBefore(const std::string& before, const std::string& after, const std::string& when) {
  SCOPED_TRACE(when);
  for (const char* field : {"KunKane", "KunKougekiHei", "KunShubiHei", "Yumiya", "ShutsuHei",
                            "KunBushoSuu"})
    EXPECT_EQ(ArrayField(after, field)[7], ArrayField(before, field)[7]) << field;
  const std::vector<int> a = ArrayField(before, "BuKyuyou"), b = ArrayField(after, "BuKyuyou");
  EXPECT_EQ(a, b) << "rest levels";
  // The roster holds the same generals (the sort may order them anew), the lord first.
  std::multiset<int> rosterBefore, rosterAfter;
  for (int p = 1; p <= 12; ++p) {
    rosterBefore.insert(ArrayRow(before, "KunBusho", p)[7]);
    rosterAfter.insert(ArrayRow(after, "KunBusho", p)[7]);
  }
  EXPECT_EQ(rosterAfter, rosterBefore);
  EXPECT_EQ(ArrayRow(after, "KunBusho", 1)[7], ArrayField(after, "KunBu")[7]);
  for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(ArrayRow(after, "ButaiBu", slot)[7], 0);
  for (const char* side : {"KouKun", "ShuKun", "TekiKun"}) EXPECT_EQ(Field(after, side), 0) << side;
}

TEST_F(PlayerWarProgram, BacksOutAtEachPointThenSetsOut) {
  Run("dump before\n"
      "click-com 1\nwait-input\nclick-city 8\nwait-input\nclick-com 18\nwait-input\ndump no\n"
      "click-city 8\nwait-input\nrclick 300 300\nwait-input\ndump right7\n"
      "click-com 20\nwait-input\n" +
      kDeclare + "shot war_sortie_open\n" + kFill +
      "shot war_sortie_filled\ndump filled\n"
      "click-com 52\nwait-input\ndump quit\n" +
      kDeclare + kFill + "rclick 300 300\nwait-input\ndump right32\n" +
      kDeclare + "click-com 51\nwait-input\ndump noCommander\n"
      "click-com 54\nwait-input\nclick-com 51\nwait-input\ndump noTroops\n"
      "click-com 60\nclick-com 64\nwait-input\ndump ready\n");
  const std::string before = Dump("before");
  for (const char* when : {"no", "right7", "quit", "right32"}) ExpectAsBefore(before, Dump(when), when);
  EXPECT_EQ(Field(Dump("no"), "GameMode"), 6);
  EXPECT_EQ(Field(Dump("quit"), "GameMode"), 0);
  EXPECT_EQ(Field(Dump("right32"), "WindowState"), 1000);

  const std::string filled = Dump("filled");
  EXPECT_EQ(Field(filled, "GameMode"), 32);
  EXPECT_EQ(ArrayField(filled, "ShutsuHei")[7], 6000) << "all there were of the ten thousand";
  EXPECT_EQ(ArrayField(filled, "KunKougekiHei")[7], 0);
  EXPECT_EQ(ArrayField(filled, "Yumiya")[7], 11);
  EXPECT_EQ(ArrayField(filled, "KunKane")[7], 9000 - 600 - 110);
  const int commander = ArrayRow(filled, "ButaiBu", 1)[7];
  const int wing = ArrayRow(filled, "ButaiBu", 2)[7];
  EXPECT_NE(commander, 0);
  EXPECT_NE(commander, 31) << "the second of the commander's list is not the lord";
  EXPECT_NE(wing, 0);
  EXPECT_NE(wing, commander);
  EXPECT_EQ(ArrayField(filled, "KunBushoSuu")[7], ArrayField(before, "KunBushoSuu")[7] - 2);

  EXPECT_EQ(Field(Dump("noCommander"), "GameMode"), 32) << "no commander: the window stays";
  EXPECT_EQ(Field(Dump("noTroops"), "GameMode"), 32) << "no troops: the window stays";
  const std::string ready = Dump("ready");
  EXPECT_EQ(Field(ready, "KouKun"), 7);
  EXPECT_EQ(Field(ready, "ShuKun"), 8);
  EXPECT_EQ(Field(ready, "TekiKun"), 8);
}

TEST_F(PlayerWarProgram, TheScriptOrTheDaysDecideHisWar) {
  const std::string sortie = kDeclare + kFill;
  // 洛陽 falls to him with two of its generals, whom he lets go (解放).
  Run(sortie + "war-result 31\nclick-com 51\nwait-input\nshot war_field_won\n"
      "click-com 226\nwait-input\ndump prisoners\nclick-com 18\nwait-input\ndump after\n", false);
  EXPECT_EQ(WarResults("the player attacks"), std::vector<int>{31});
  EXPECT_EQ(Field(Dump("prisoners"), "GameMode"), 36) << "his prisoners are put before him";
  EXPECT_EQ(ArrayField(Dump("after"), "ToshiKun")[8], 7);
  EXPECT_EQ(ArrayField(Dump("after"), "KunHonkyo")[8], 9) << "董卓 holds court in his other city";
  EXPECT_EQ(Field(Dump("after"), "KouKun"), 0) << "the war is over";

  // A beaten field army turns the war into a siege, where he chooses the force attack every
  // day until it is decided.
  Run(sortie + "war-result 32\nclick-com 51\nwait-input\nclick-com 226\nwait-input\n"
      "shot war_siege_asks\ndump siege\nclick-com 221\nwait-input\nshot war_siege_over\n"
      "click-com 226\nwait-input\n", false);
  const std::string siege = Dump("siege");
  EXPECT_EQ(Field(siege, "GameMode"), 1000) << "the siege asks for his command";
  EXPECT_EQ(Field(siege, "SenKeitai"), 3);
  const std::vector<int> sieged = WarResults("the player attacks");
  ASSERT_EQ(sieged.size(), 2u);
  EXPECT_EQ(sieged[0], 32);
  // A siege's code is told once the city's fate is known: a city taken is 50..52.
  EXPECT_TRUE(std::set<int>({21, 50, 51, 52, 71}).count(sieged[1])) << sieged[1];

  // Fought out on the field, and at the walls if his army wins there.
  // The general taken when the field army broke is let go.
  Run(sortie + "click-com 51\nwait-input\n" + FightItOut() +
      "click-com 18\nwait-input\ndump fought\n");
  const std::vector<int> fought = WarResults("the player attacks");
  ASSERT_FALSE(fought.empty());
  const std::set<int> players = {21, 22, 23, 27, 32, 50, 51, 52, 71, 72};
  for (int code : fought) EXPECT_TRUE(players.count(code)) << code << " is no code of his";
  EXPECT_EQ(Field(Dump("fought"), "YasenPhase"), 0) << "the battle is over";
}

TEST_F(PlayerWarProgram, ARivalAttacksHisCityAndHeSendsAnArmyOrNot) {
  const std::string attacked = RivalsTarget(7, {4, 5, 6}) + "shot war_city_lord\ndump cityLord\n";
  Run(attacked +
          "click-com 82\nwait-input\nshot war_city_lord_chosen\ndump chosen\n"
          "click-com 88\nwait-input\ndump emptied\n"
          "click-com 82\nwait-input\nclick-com 89\nwait-input\nshot war_relief\ndump relief\n"
          "click-com 17\nwait-input\nshot war_defender_sortie\ndump sortie\n"
          "click-com 53\nclick-com 61\nwait-input\nrclick 300 300\nwait-input\ndump asked\n"
          "click-com 17\nwait-input\nclick-com 54\nclick-com 60\nwait-input\ndump ready\n"
          "click-com 51\nwait-input\nshot war_defence_field\n" +
          FightItOut(),
      false);
  const std::string cityLord = Dump("cityLord");
  EXPECT_EQ(Field(cityLord, "GameMode"), 67);
  EXPECT_EQ(Field(cityLord, "ShuKun"), 7);
  EXPECT_EQ(Field(cityLord, "TekiKun"), Field(cityLord, "KouKun"));
  EXPECT_EQ(Field(cityLord, "SelTo"), 7);
  EXPECT_GT(Field(cityLord, "GaitouSuu"), 0);
  const int chosen = ArrayRow(Dump("chosen"), "ButaiBu", 9)[7];
  EXPECT_NE(chosen, 0);
  EXPECT_EQ(ArrayRow(Dump("emptied"), "ButaiBu", 9)[7], 0);
  const std::string relief = Dump("relief");
  EXPECT_EQ(Field(relief, "GameMode"), 68);
  EXPECT_EQ(ArrayRow(relief, "ButaiBu", 9)[7], chosen);
  EXPECT_EQ(ArrayField(relief, "KunBushoSuu")[7], ArrayField(cityLord, "KunBushoSuu")[7] - 1)
      << "the city lord has left the roster";
  EXPECT_EQ(Field(Dump("sortie"), "GameMode"), 69);
  const std::string asked = Dump("asked");
  EXPECT_EQ(Field(asked, "GameMode"), 68) << "backing out of the sortie asks again";
  EXPECT_EQ(ArrayField(asked, "KunKougekiHei")[7], 6000);
  EXPECT_EQ(ArrayRow(asked, "ButaiBu", 1)[7], 0);
  const std::string ready = Dump("ready");
  EXPECT_EQ(ArrayField(ready, "ShutsuHei")[7], 6000);
  EXPECT_EQ(ArrayField(ready, "KunKane")[7], 9000) << "a defender's soldiers cost nothing";
  const std::vector<int> sent = WarResults("against the player");
  ASSERT_FALSE(sent.empty());

  // The second time he keeps his army at home: the garrison alone holds the city.
  Run(attacked + "click-com 89\nwait-input\nclick-com 18\nwait-input\n", false);
  const std::vector<int> kept = WarResults("against the player");
  ASSERT_FALSE(kept.empty());
  const std::set<int> siegeCodes = {11, 13, 40, 41, 42, 61};
  EXPECT_TRUE(siegeCodes.count(kept.back())) << kept.back() << ": no field battle without an army";
}

TEST_F(PlayerWarProgram, HisCapitalNeedsNoCityLord) {
  Run(RivalsTarget(11, {8, 10, 11}) + "dump relief\n");
  const std::string relief = Dump("relief");
  EXPECT_EQ(Field(relief, "GameMode"), 68) << "straight to the question of a sortie";
  EXPECT_EQ(Field(relief, "SelTo"), 11);
  EXPECT_EQ(ArrayRow(relief, "ButaiBu", 9)[7], ArrayField(relief, "KunBu")[7]);
  EXPECT_EQ(ArrayRow(relief, "KunBusho", 1)[7], ArrayField(relief, "KunBu")[7])
      << "he holds it and stays on his roster";
}

}  // namespace
