// The player's strategist in the real program: he proposes his plan in the day's question, the
// player adopts it with its button, keeps his course while it is prepared, and sees it carried
// out and the enemy answer it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "player_war_script.h"

namespace {

using PlansProgram = PlayerWarProgram;

// 曹操's large army before 洛陽, with 荀彧 as its strategist; every strategist knows only
// 士気減大, and every other is made too dull to see through it or to plot himself.
const std::string kWithAStrategist =
    kLargeArmiesDeclared + kCommanderAndWing + kEveryMan +
    "click-com 71\nwait-input\nclick-com 53\nwait-input\n"
    "set BuKeiryaku[*][*] 6\nset BuGunshi[*] 0\nset BuGunshi[36] 6\nclick-com 51\nwait-input\n";

TEST_F(PlansProgram, TheStrategistsPlanIsProposedAdoptedAndCarriedOut) {
  std::string script = kWithAStrategist +
                       // He speaks up at the first slot of his side.
                       "shot plan_proposed\ndump proposed\n"
                       "click-com 219\nwait-input\ndump adopted\n";
  // Keeping his course until the plan is done (a plan takes up to five turns).
  for (int i = 0; i < 6; ++i) script += "click 384 176\nwait-input\n";
  Run(script + "dump after\n");

  const std::string proposed = Dump("proposed");
  ASSERT_EQ(ArrayRow(proposed, "ButaiBu", 4)[7], 36) << "荀彧 is the strategist";
  EXPECT_EQ(Field(proposed, "GameMode"), 666) << "the plan waits for his answer";
  EXPECT_EQ(Field(proposed, "YasenStep"), 2);
  const int plan = ArrayField(proposed, "Keiryaku")[7];
  const int turns = ArrayField(proposed, "KeiryakuJunbi")[7];
  // 士気減大, or 突出叩き when an enemy unit stands out of line.
  EXPECT_TRUE(plan == 6 || plan == 1) << plan;
  EXPECT_GE(turns, 1);
  EXPECT_LE(turns, 5);

  const std::string adopted = Dump("adopted");
  EXPECT_EQ(ArrayField(adopted, "Meirei")[7], 70) << "his army prepares the plan";
  EXPECT_EQ(Field(adopted, "GameMode"), 500);

  // 荀彧 (36) proposed it, said it was adopted, and carried it out; 董卓's side answered.
  // Each speech as "mode speaker side".
  std::vector<std::string> said;
  for (const Speech& s : Speeches())
    said.push_back(std::to_string(s.mode) + " " + std::to_string(s.speaker) + " " +
                   std::to_string(s.side));
  const std::string proposal = std::to_string(900 + plan) + " 36 7";
  auto at = [&said](const std::string& s, std::size_t from = 0) {
    return std::size_t(std::find(said.begin() + long(from), said.end(), s) - said.begin());
  };
  const std::size_t p = at(proposal), adopt = at("999 36 7", p), done = at("996 36 7", adopt);
  ASSERT_LT(p, said.size()) << "proposed";
  ASSERT_LT(adopt, said.size()) << "adopted";
  ASSERT_LT(done, said.size()) << "carried out";
  ASSERT_LT(done + 1, said.size());
  EXPECT_EQ(said[done + 1].substr(0, 4), std::to_string(920 + plan) + " ") << "the victim answers";
  EXPECT_EQ(said[done + 1].substr(said[done + 1].size() - 2), " 8");
}

}  // namespace
