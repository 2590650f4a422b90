// Years of the campaign played by the program itself while the player only rests: the computer
// lords take every step of theirs, and whatever they bring before the player (an envoy's offer,
// answered "拒否"; the half-yearly accounts, closed) is answered, so the month never stalls and
// the state holds after every event.
#include <gtest/gtest.h>

#include <regex>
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
// window, where a call to arms is closed too), the accounts closed
// (button 29), then the rest command (6) and its "yes" (19) on the side panel. The script cannot
// ask which window is open, so it clicks where each answer stands; every point lies beside the
// map's cities and the other windows' buttons, so a click that finds its window closed does
// nothing and the round serves whatever waits.
const std::string kRound =
    "click 416 240\nwait-input\nclick 416 240\nwait-input\n"
    "click 416 288\nwait-input\nclick 280 256\nwait-input\n"
    "click 720 240\nwait-input\nclick 616 240\nwait-input\n";

TEST(RivalTurnProgram, TheMonthsRunForYearsWhileThePlayerRests) {
  GameCopy game;
  std::string script = kPrelude;
  for (int round = 0; round < 36; ++round) script += kRound;
  script += "dump " + (game / "end.json") + "\n";
  game.Write("script.txt", script);
  const ProgramRun run = RunProgram(
      game.Program(),
      {"--headless", "--game-dir", game.path(), "--seed", "7", "--check-invariants", "--script",
       game / "script.txt", "--trace", game / "trace.jsonl"},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = ReadFile(game / "end.json");
  EXPECT_GE(Field(dump, "Nen"), 3) << "three dozen turns of rest take the game into its third year";
  const std::string trace = ReadFile(game / "trace.jsonl");
  EXPECT_NE(trace.find("\"GameMode\":34,"), std::string::npos) << "an envoy came and was answered";
}

}  // namespace
