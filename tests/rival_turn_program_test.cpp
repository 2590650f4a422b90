// Years of the campaign played by the program itself while the player only rests: the computer
// lords take every step of theirs, and whatever they bring before the player (an envoy's offer,
// answered "拒否"; the half-yearly accounts, closed) is answered, so the month never stalls and
// the state holds after every event.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "dump_fields.h"
#include "run_program.h"

namespace {

// From the title to lord 7 chosen; the month's clock then runs until he is first asked.
const std::string kPrelude =
    "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
    "click-city 7\nwait-input\nclick-com 17\nwait-input\n";
// One round: the generals' proposals rejected ("却下", button 22 of the proposal's window, which
// also closes a general's leave-taking), an envoy's offer refused ("拒否", button 22 of his
// window, where a call to arms is closed too), a rival's attack on one of his cities answered
// with no city lord ("決定" at once) and no army sent ("いいえ"), the siege watched to its end
// ("次へ"), the accounts closed
// (button 29), then the rest command (6) and its "yes" (19) on the side panel. The script cannot
// ask which window is open, so it clicks where each answer stands; every point lies beside the
// map's cities and the other windows' buttons, so a click that finds its window closed does
// nothing and the round serves whatever waits.
const std::string kRound =
    "click 416 240\nwait-input\nclick 416 240\nwait-input\n"
    "click 330 410\nwait-input\nclick 360 215\nwait-input\n"
    "click 416 288\nwait-input\nclick 280 256\nwait-input\n"
    "click 720 240\nwait-input\nclick 616 240\nwait-input\n"
    // The siege of his city is over: "次へ" leads on to its aftermath.
    "click 360 140\nwait-input\n";

TEST(RivalTurnProgram, TheMonthsRunForYearsWhileThePlayerRests) {
  GameCopy game;
  std::string script = kPrelude;
  for (int round = 0; round < 48; ++round) script += kRound;
  script += "dump " + (game / "end.json") + "\n";
  game.Write("script.txt", script);
  const ProgramRun run = RunProgram(
      game.Program(),
      {"--headless", "--game-dir", game.path(), "--seed", "7", "--check-invariants", "--script",
       game / "script.txt", "--trace", game / "trace.jsonl"},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = ReadFile(game / "end.json");
  EXPECT_GE(Field(dump, "Nen"), 3) << "four dozen rounds of rest and answers take the game into its third year";
  const std::string trace = ReadFile(game / "trace.jsonl");
  EXPECT_NE(trace.find("\"GameMode\":34,"), std::string::npos) << "an envoy came and was answered";

  // Every computer lord's turn is in the trace with what he decided. A strategic step that spends
  // never spends gold he does not have to spare, but for a successful scheme's hundred; his
  // proposals and policies, paid apart from it, may leave him short before it.
  int turns = 0, wars = 0;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    if (Has(line, "\"ev\":\"war\"")) ++wars;
    if (!Has(line, "\"ev\":\"turn\"")) continue;
    ++turns;
    const long long spare = std::stoll(line.substr(line.find("\"spare\":") + 8));
    const long long before = std::stoll(line.substr(line.find("\"spareBefore\":") + 14));
    const bool schemed = Has(line, "\"kind\":\"scheme");
    if (spare != before) {
      EXPECT_GE(spare, schemed ? -100 : 0) << line;
    }
  }
  EXPECT_GT(turns, 200) << "every rival's turn is traced";
  EXPECT_GT(wars, 0) << "the rivals made war";
}

}  // namespace
