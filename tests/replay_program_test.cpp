// A whole new game replayed from a committed script and seed: the trace must match the recorded
// one line for line, the screens pixel for pixel (by the hash of their PNG files), and every field
// of the recorded state dump must hold the same value. A change of structure that alters what the
// player sees or hears, or what the game decides, fails here. When a change of behaviour is meant,
// record the run afresh (the program with the same arguments; its trace with the game's folder
// written GAME, the FNV-1a hashes of its shots, its dump) and review the difference.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

const std::filesystem::path kExpected =
    std::filesystem::path(VELMORA_TEST_DIR) / "expected" / "new_game_replay";

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// The members of the dump's top-level object, each as the text of its value.
std::map<std::string, std::string> TopLevelMembers(const std::string& json) {
  std::map<std::string, std::string> members;
  int depth = 0;
  bool inString = false;
  std::string key;
  std::size_t valueStart = 0;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      if (depth == 1 && key.empty()) {
        const std::size_t end = json.find('"', i + 1);
        key = json.substr(i + 1, end - i - 1);
        i = end + 1;  // the colon
        valueStart = i + 1;
        continue;
      }
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']' || c == ',') {
      if (c != ',') --depth;
      if (depth == (c == ',' ? 1 : 0) && !key.empty()) {
        members[key] = json.substr(valueStart, i - valueStart);
        key.clear();
      }
    }
  }
  return members;
}

TEST(ReplayProgram, ANewGamePlaysExactlyAsRecorded) {
  GameCopy game;
  std::string script = ReadFile((kExpected / "script.txt").string());
  const std::string dumpLine = "dump final.json";
  script.replace(script.find(dumpLine), dumpLine.size(), "dump " + game / "final.json");
  game.Write("script.txt", script);
  const ProgramRun run = RunProgram(
      game.Program(), {"--headless", "--game-dir", game.path(), "--seed", "11", "--script",
                       game / "script.txt", "--trace", game / "trace.jsonl", "--shots",
                       game / "shots"},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  std::istringstream expectedTrace(ReadFile((kExpected / "trace.jsonl").string()));
  // The game's folder is a fresh temporary one each run; the recording calls it GAME.
  std::string trace = ReadFile(game / "trace.jsonl");
  for (std::size_t at; (at = trace.find(game.path() + "/")) != std::string::npos;)
    trace.replace(at, game.path().size() + 1, "GAME/");
  std::istringstream actualTrace(trace);
  int lineNo = 0;
  for (std::string expected, actual; std::getline(expectedTrace, expected);) {
    ++lineNo;
    ASSERT_TRUE(std::getline(actualTrace, actual)) << "the trace ends before line " << lineNo;
    ASSERT_EQ(actual, expected) << "trace line " << lineNo;
  }
  std::string extra;
  EXPECT_FALSE(std::getline(actualTrace, extra)) << "the trace goes on: " << extra;

  std::istringstream shots(ReadFile((kExpected / "shots.txt").string()));
  for (std::string name, hash; shots >> name >> hash;) {
    char actual[17];
    std::snprintf(actual, sizeof actual, "%016llx",
                  static_cast<unsigned long long>(
                      Fnv1a(ReadFile(game / ("shots/" + name + ".png")))));
    EXPECT_EQ(actual, hash) << "the screen " << name << " differs";
  }

  // Fields added to the dump since the recording are free; every recorded one must match.
  const auto expectedDump = TopLevelMembers(ReadFile((kExpected / "final.json").string()));
  const auto actualDump = TopLevelMembers(ReadFile(game / "final.json"));
  ASSERT_GT(expectedDump.size(), 100u);
  for (const auto& [name, value] : expectedDump) {
    const auto found = actualDump.find(name);
    ASSERT_NE(found, actualDump.end()) << name << " is missing from the dump";
    EXPECT_EQ(found->second, value) << name;
  }
}

}  // namespace
