// The journal of a run: its lines, a recorded game played back to the same end, and journals
// that cannot be played.
#include <gtest/gtest.h>

#include <regex>

#include "platform/run_journal.h"
#include "run_program.h"

namespace {

// Only kind and time are set; every other field keeps its default.
plat::JournalEntry Entry(plat::JournalEntry::Kind kind, std::uint64_t time) {
  plat::JournalEntry e;
  e.kind = kind;
  e.time = time;
  return e;
}

// Each entry is written as a line, parsed back, and written again; the two lines must match.
// Fields a line does not carry go unchecked. The entries cover a negative x, a key with shift, a
// 64-bit tick time, a cut's pause and elapsed time, a music answer, code 263 for an empty answer,
// and close.
TEST(Journal, EveryEntryReadsBackAsItWasWritten) {
  using K = plat::JournalEntry::Kind;
  std::vector<plat::JournalEntry> entries(7);
  entries[0].kind = K::Input;
  // The braces fill InputEvent's members in their declared order, starting with kind and button.
  entries[0].input = {plat::InputEvent::Kind::MouseDown, plat::MouseButton::Right, -3, 575};
  entries[1].kind = K::Input;
  entries[1].input.kind = plat::InputEvent::Kind::KeyDown;
  entries[1].input.key = 71;
  entries[1].input.shift = true;
  entries[2] = Entry(K::Tick, 123456789012ULL);
  entries[2].timer = "SenryakuTimer";
  entries[3] = Entry(K::Cut, 40);
  entries[3].pause = 17;
  entries[3].elapsed = 250;
  entries[4] = Entry(K::Music, 41);
  entries[4].answer = "playing";
  entries[5] = Entry(K::Music, 42);
  entries[5].code = 263;  // an empty answer
  entries[6] = Entry(K::Close, 43);
  for (const plat::JournalEntry& e : entries) {
    const std::string line = plat::JournalLine(e);
    plat::JournalEntry back;
    ASSERT_TRUE(plat::ParseJournalLine(line, back)) << line;
    EXPECT_EQ(plat::JournalLine(back), line);
  }
  // Every malformed line must fail to parse. entries[0] serves only as a scratch target now that
  // the round trips are done.
  for (const char* bad : {"", "input", "input 5 down left 1", "input 5 hop left 1 2",
                          "tick x ShoriTimer", "cut 5 1", "teleport 5", "tick 5 A B"})
    EXPECT_FALSE(plat::ParseJournalLine(bad, *entries.data())) << bad;
}

// This strips "t": and "time": numbers, so the traces and state dumps of two runs compare without
// clock values.
std::string WithoutTimes(std::string text) {
  text = std::regex_replace(text, std::regex("\"t\":[0-9]+,"), "");
  return std::regex_replace(text, std::regex("\"time\":[0-9]+"), "");
}

// The run is recorded under a script, then the journal alone is replayed. Trace and state dump
// must match once times are stripped, and the replay must leave replay-end.png in the shots
// directory.
TEST(Journal, ARecordedGameReplaysToTheSameEnd) {
  GameCopy game;
  // The space key held through the logo cuts its pauses short: the journal keeps each cut.
  game.Write("script.txt",
             "hold-space on\nwait-input\nhold-space off\n"
             "click-com 133\nwait-input\nclick-com 134\nwait-input\n"
             "click-city 5\nwait-input\nclick-com 17\nwait-input\nkey G\nwait-input\n");
  ProgramRun recorded = RunProgram(
      game.Program(), {"--headless", "--game-dir", game.path(), "--script", game / "script.txt",
                       "--record", game / "journal.txt", "--trace", game / "recorded.jsonl",
                       "--dump-state", game / "recorded.json"},
      game / "recorded.txt");
  ASSERT_EQ(recorded.status, 0) << recorded.output;
  const std::string journal = ReadFile(game / "journal.txt");
  // The search for "\ncut " and "\ninput " needs those entries somewhere after the first line, as
  // the journal's header comes first.
  EXPECT_NE(journal.find("\ncut "), std::string::npos) << journal;
  EXPECT_NE(journal.find("\ninput "), std::string::npos) << journal;

  ProgramRun replayed = RunProgram(
      game.Program(), {"--headless", "--game-dir", game.path(), "--replay", game / "journal.txt",
                       "--trace", game / "replayed.jsonl", "--dump-state", game / "replayed.json",
                       "--shots", game.path()},
      game / "replayed.txt");
  ASSERT_EQ(replayed.status, 0) << replayed.output;
  EXPECT_EQ(WithoutTimes(ReadFile(game / "replayed.jsonl")),
            WithoutTimes(ReadFile(game / "recorded.jsonl")));
  EXPECT_EQ(WithoutTimes(ReadFile(game / "replayed.json")),
            WithoutTimes(ReadFile(game / "recorded.json")));
  EXPECT_TRUE(std::filesystem::exists(game / "replay-end.png"));
}

// Journals rejected before play exit with status 2. One that parses but does not match the run
// exits with 1 ("went apart"). Every failure prints exactly one line. ":4:" names the damaged
// fourth line after the three header lines.
TEST(Journal, AJournalThatCannotBePlayedSaysWhyInOneLine) {
  GameCopy game;
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    int status;
    const char* says;
  } cases[] = {
      {"missing", nullptr, 2, "cannot read the journal"},
      {"not a journal", "[フルスクリーン]\nFullScreen=True\n", 2, "not a journal"},
      {"no seed", "velmora journal 1\nedition 3\n", 2, "names its seed"},
      {"damaged line", "velmora journal 1\nseed 4\nedition 3\ninput 5 down\n", 2,
       ":4: cannot read"},
      {"other edition", "velmora journal 1\nseed 4\nedition 4\n", 2, "edition 4"},
      {"another game", "velmora journal 1\nseed 4\nedition 3\ntick 1 YasenTimer\n", 1,
       "went apart"},
  };
  for (const Case& c : cases) {
    const std::string path = game / (std::string(c.name) + ".txt");
    // When text is null, no file is written, so the replay path does not exist.
    if (c.text) game.Write(std::string(c.name) + ".txt", c.text);
    ProgramRun run = RunProgram(game.Program(),
                                {"--headless", "--game-dir", game.path(), "--replay", path,
                                 "--shots", game.path()},
                                game / "output.txt");
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << ": " << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

}  // namespace
