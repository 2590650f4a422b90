// A general's life in the player's service, played by the program through a script: one at his
// limit of discontent leaves at the month's close with a thousand troops; a son comes of age in
// January and joins; a general at his limit in December stays through January, when nobody
// leaves, and goes in February.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

namespace {

// Lord `kun`'s generals: column `kun` of KunBusho, positions 1..KunBushoSuu.
std::vector<int> Roster(const std::string& dump, int kun) {
  const std::string key = "\"KunBusho\":[[";
  std::size_t at = dump.find(key) + key.size();
  const int count = ArrayField(dump, "KunBushoSuu")[kun];
  std::vector<int> roster;
  for (int p = 1; p <= count; ++p) {
    at = dump.find("],[", at) + 3;
    std::istringstream in(dump.substr(at, dump.find(']', at) - at));
    std::string v;
    for (int k = 0; k <= kun; ++k) std::getline(in, v, ',');
    roster.push_back(std::stoi(v));
  }
  return roster;
}

bool Serves(const std::string& dump, int kun, int bu) {
  const std::vector<int> r = Roster(dump, kun);
  return std::find(r.begin(), r.end(), bu) != r.end();
}

// Seed 3, lord 7: general 34 is a 将軍 and 38 another; 135, a son of 7's own general 31, comes
// of age after year 1.
constexpr int kMe = 7, kLeaver = 34, kLater = 38, kSon = 135;

TEST(GeneralsLifeProgram, TheDiscontentedLeaveAndASonComesOfAge) {
  GameCopy game;
  const auto D = [&](const std::string& n) { return "dump " + game / (n + ".json") + "\n"; };
  const auto Read = [&](const std::string& n) { return ReadFile(game / (n + ".json")); };
  const std::string rest = "click-com 6\nwait-input\nclick-com 19\nwait-input\n";
  game.Write("script.txt",
             "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
             "set BuSingen[*][*] 0\nclick-city 7\nwait-input\nclick-com 17\nwait-input\n" + D("before") +
             "set BuFumanGen[34] 50\nset BuFuman[34] 50\n" + rest + D("left") +
             "set Tsuki 12\nset BuFumanGen[38] 40\nset BuFuman[38] 40\n" + rest + D("january") +
             rest + D("february"));
  const ProgramRun run = RunProgram(
      game.Program(),
      {"--headless", "--game-dir", game.path(), "--seed", "3", "--check-invariants", "--script",
       game / "script.txt", "--trace", game / "trace.jsonl"},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string before = Read("before");
  ASSERT_TRUE(Serves(before, kMe, kLeaver));
  ASSERT_TRUE(Serves(before, kMe, kLater));
  ASSERT_FALSE(Serves(before, kMe, kSon));

  // He left with a thousand of the attack troops and went free somewhere, content and rested.
  const std::string left = Read("left");
  EXPECT_FALSE(Serves(left, kMe, kLeaver));
  EXPECT_EQ(ArrayField(left, "KunKougekiHei")[kMe], ArrayField(before, "KunKougekiHei")[kMe] - 1000);
  EXPECT_EQ(ArrayField(left, "BuFuman")[kLeaver], 0);
  EXPECT_EQ(ArrayField(left, "BuKyuyou")[kLeaver], 6);
  const std::string trace = ReadFile(game / "trace.jsonl");
  EXPECT_NE(trace.find("\"ev\":\"mode\",\"GameMode\":94"), std::string::npos);

  // January: the son joins, nobody leaves.
  const std::string january = Read("january");
  EXPECT_EQ(Field(january, "Tsuki"), 1);
  EXPECT_TRUE(Serves(january, kMe, kSon));
  EXPECT_TRUE(Serves(january, kMe, kLater));
  EXPECT_NE(trace.find("\"GameMode\":28"), std::string::npos);

  const std::string february = Read("february");
  EXPECT_EQ(Field(february, "Tsuki"), 2);
  EXPECT_FALSE(Serves(february, kMe, kLater));
}

}  // namespace
