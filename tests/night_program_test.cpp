// The night of a field battle played by the program itself through a script: 曹操's army before
// 洛陽 is brought to the last slot of its first cycle, and the night falls. The player is asked;
// continue is refused; he lets the commanders choose, both plans are spoken and fought, and the
// dawn follows. In a second run he slips away in the dark and the battle ends as a retreat.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "player_war_script.h"

namespace {

using NightProgram = PlayerWarProgram;

// The war up to the first day's question, then the clock moved on to the attacker's evening
// slot, so that his answer leads into the night.
const std::string kToTheNight = kDeclare + kFill +
                                "click-com 51\nwait-input\n"
                                "set YasenPhase 950\nclick-com 203\nwait-input\n";

// Where `x` first stands in `v` from position `from` on, or v.size() when it is not there.
std::size_t Find(const std::vector<int>& v, int x, std::size_t from = 0) {
  for (std::size_t i = from; i < v.size(); ++i)
    if (v[i] == x) return i;
  return v.size();
}

TEST_F(NightProgram, ThePlayerStaysTheCommandersChooseAndTheDawnFollows) {
  Run(kToTheNight + "shot night_question\ndump asked\n"
                    "click-com 205\nwait-input\ndump refused\n"
                    "click-com 206\nadvance 2500\nshot night_plan\n"
                    "advance 2500\nshot night_enemy_plan\n"
                    "wait-input\nshot night_dawn_question\ndump dawn\n");
  const std::string asked = Dump("asked");
  EXPECT_EQ(Field(asked, "GameMode"), 555) << "the night's command window";
  EXPECT_EQ(Field(asked, "YasenPhase"), 1050);
  EXPECT_EQ(Field(asked, "YasenStep"), 1);
  EXPECT_EQ(Field(asked, "Jikoku"), 24);
  const int days = Field(asked, "SenNichi");

  const std::string refused = Dump("refused");
  EXPECT_EQ(Field(refused, "GameMode"), 555) << "continue is refused and the night still waits";
  EXPECT_EQ(Field(refused, "YasenStep"), 1);
  EXPECT_EQ(Field(refused, "KoujouCom"), 0);

  const std::string dawn = Dump("dawn");
  EXPECT_EQ(Field(dawn, "GameMode"), 500) << "the next day's question";
  EXPECT_EQ(Field(dawn, "YasenStep"), 11);
  EXPECT_LE(Field(dawn, "YasenPhase"), 150) << "a morning slot";
  EXPECT_EQ(Field(dawn, "SenNichi"), days + 1);
  const std::vector<int> plans = ArrayField(dawn, "YoruSakusen");
  EXPECT_GE(plans[7], 1);
  EXPECT_LE(plans[7], 4);
  EXPECT_GE(plans[8], 1);
  EXPECT_LE(plans[8], 4);

  // After the nightfall's words both commanders announce their plans, the player's first, and
  // the dawn's words follow.
  std::vector<int> modes;
  for (const Speech& s : Speeches()) modes.push_back(s.mode);
  const std::size_t nightfall = Find(modes, 504);
  ASSERT_LT(nightfall, modes.size());
  const std::size_t mine = Find(modes, 800 + plans[7], nightfall);
  const std::size_t theirs = Find(modes, 810 + plans[8], nightfall);
  EXPECT_EQ(mine, nightfall + 1);
  EXPECT_EQ(theirs, nightfall + 2);
  EXPECT_EQ(Find(modes, 503, nightfall), nightfall + 3);
}

TEST_F(NightProgram, ARetreatInTheDarkEndsTheBattle) {
  Run(kToTheNight + "click-com 204\nwait-input\nshot night_retreat\ndump left\n"
                    "click-com 226\nwait-input\ndump after\n");
  const std::string left = Dump("left");
  EXPECT_EQ(Field(left, "GameMode"), -260) << "the battle waits for its last click";
  EXPECT_EQ(Field(left, "SenKekka"), 27) << "the attacker retreated";
  EXPECT_EQ(WarResults("the player attacks"), std::vector<int>{27});
  const std::string after = Dump("after");
  EXPECT_NE(Field(after, "GameMode"), -260) << "the aftermath took over";
  EXPECT_EQ(Field(after, "YasenPhase"), 0);
}

}  // namespace
