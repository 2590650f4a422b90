// Months of a campaign played by the program through a script, as a player would: lord 7's
// policies and dials, a rest, a foreign city's details paid for once and paged, the capital
// moved, the September accounts, a search and a scheme, the warning of the time limit and, a
// year later, the usurpation and the way back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Seed 3: lord 7 holds cities 7 and 11 (his capital); 洛陽 (city 8) is lord 8's, with twelve
// generals and two free generals.
constexpr int kMe = 7, kForeign = 8;

TEST(CampaignProgram, MonthsOfACampaignUpToTheUsurpationAndBackToTheTitle) {
  GameCopy game;
  const auto D = [&](const std::string& n) { return "dump " + game / (n + ".json") + "\n"; };
  const auto Read = [&](const std::string& n) { return ReadFile(game / (n + ".json")); };
  const std::string rest = "click-com 6\nwait-input\nclick-com 19\nwait-input\n";
  game.Write(
      "script.txt",
      "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
      "set BuSingen[*][*] 0\nclick-city 7\nwait-input\nclick-com 17\nwait-input\nshot campaign-first-turn\n" + D("start") +
      // Governance high, a thousand troops to the attack.
      "click-com 7\nwait-input\nclick-com 12\nwait-input\n" + D("policies") + rest + D("rested") +
      // A foreign city: paid once, closed, opened again, paged, its free generals.
      "click-city 8\nwait-input\nshot campaign-city-info\n" + D("info1") +
      "click-com 30\nwait-input\nclick-city 8\nwait-input\n" + D("info2") +
      "click-com 42\nwait-input\n" + D("page2") + "click-com 43\nwait-input\n" + D("free") +
      "rclick 300 300\nwait-input\nrclick 300 300\nwait-input\n" +
      // The capital to city 7.
      "click-com 4\nwait-input\nclick-city 7\nwait-input\nclick-com 17\nwait-input\n" + D("moved") +
      // September's accounts, read and closed.
      "set Tsuki 8\n" + rest + "shot campaign-tax-report\n" + D("report") +
      "click-com 29\nwait-input\n" + D("september") +
      // A search declined, then a scheme on 洛陽.
      "set KunMeisei[7] 100\nset BuJintoku[31] 5\nset KunKane[7] 5000\n"
      "click-com 5\nwait-input\nclick-com 19\nwait-input\n" + D("found") +
      "click-com 18\nwait-input\n" + D("declined") +
      "click-com 3\nwait-input\nclick-city 8\nwait-input\n" + D("volunteer") +
      "click-com 21\nwait-input\n" + D("schemed") +
      // The warning at the start of the last year, then the usurpation a year later.
      "set Nen 49\nset Tsuki 12\n" + rest + "shot campaign-warning\n" + D("warning") +
      "click-com 22\nwait-input\n" + D("warned") + "set Tsuki 12\n" + rest +
      "shot campaign-usurpation\n" + D("usurped") + "click-com 19\nwait-input\n" +
      "shot campaign-title-again\n" + D("title"));
  std::filesystem::create_directories(ShotsFolder());
  const ProgramRun run = RunProgram(
      game.Program(),
      {"--headless", "--game-dir", game.path(), "--seed", "5", "--check-invariants", "--script",
       game / "script.txt", "--trace", game / "trace.jsonl", "--shots", ShotsFolder().string()},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string start = Read("start");
  ASSERT_EQ(Field(start, "GameMode"), 0) << "the first month runs to the player's turn";
  ASSERT_EQ(Field(start, "MyKun"), kMe);
  EXPECT_EQ(Field(start, "NowKun"), kMe);
  ASSERT_EQ(ArrayField(start, "ToshiKun")[kForeign], 8);

  // The policy costs 5 x 50 x 2 cities a month, paid as the turn ends; the dial moved a
  // thousand from the defence.
  const std::string policies = Read("policies");
  EXPECT_EQ(ArrayRow(policies, "KunNaisei", 1)[kMe], 3);
  EXPECT_EQ(ArrayField(policies, "KunNaiseiHi")[kMe], 500);
  EXPECT_EQ(ArrayField(policies, "KunKougekiHei")[kMe],
            ArrayField(start, "KunKougekiHei")[kMe] + 1000);
  const std::string rested = Read("rested");
  EXPECT_EQ(Field(rested, "Tsuki"), 5) << "the rest ended April's turn";
  EXPECT_EQ(Field(rested, "GameMode"), 0);

  // Paid once: 100 gold for the first look, nothing for the second.
  const int gold = ArrayField(rested, "KunKane")[kMe];
  EXPECT_EQ(ArrayField(Read("info1"), "KunKane")[kMe], gold - 100);
  EXPECT_EQ(ArrayField(Read("info2"), "KunKane")[kMe], gold - 100);
  EXPECT_EQ(Field(Read("info1"), "GameMode"), 20);
  EXPECT_EQ(Field(Read("page2"), "ListTop"), 10);
  EXPECT_EQ(Field(Read("free"), "GameMode"), 70);

  const std::string moved = Read("moved");
  EXPECT_EQ(ArrayField(moved, "KunHonkyo")[kMe], 7);

  const std::string report = Read("report");
  EXPECT_EQ(Field(report, "GameMode"), 80);
  EXPECT_EQ(Field(report, "Tsuki"), 9);
  EXPECT_EQ(Field(report, "TurnNo"), 0) << "the accounts come before the month's first turn";
  EXPECT_GT(ArrayField(report, "ZeiHoukoku")[0], 0);
  EXPECT_EQ(Field(Read("september"), "GameMode"), 0);
  EXPECT_EQ(Field(Read("september"), "Tsuki"), 9);

  EXPECT_EQ(Field(Read("found"), "GameMode"), 16);
  EXPECT_EQ(Field(Read("declined"), "GameMode"), 0);
  EXPECT_EQ(Field(Read("volunteer"), "GameMode"), 19);
  EXPECT_EQ(Field(Read("schemed"), "GameMode"), 0);
  EXPECT_EQ(ArrayField(Read("schemed"), "KunKane")[kMe] < ArrayField(Read("declined"), "KunKane")[kMe],
            true) << "the scheme costs its hundred whatever comes of it";

  const std::string warning = Read("warning");
  EXPECT_EQ(Field(warning, "GameMode"), 85);
  EXPECT_EQ(Field(warning, "Nen"), 50);
  EXPECT_EQ(Field(warning, "Tsuki"), 1);
  EXPECT_EQ(Field(Read("warned"), "GameMode"), 0) << "January's turns follow the warning";
  const std::string usurped = Read("usurped");
  EXPECT_EQ(Field(usurped, "GameMode"), -5);
  EXPECT_EQ(Field(usurped, "Nen"), 51);

  // "はい": a fresh game and its title, without the logo this time.
  const std::string title = Read("title");
  EXPECT_EQ(Field(title, "GameMode"), 1);
  EXPECT_EQ(Field(title, "WindowState"), 6000);
  EXPECT_EQ(Field(title, "Nen"), 1);
  EXPECT_EQ(Field(title, "Tsuki"), 4);
  const std::string trace = ReadFile(game / "trace.jsonl");
  EXPECT_EQ(Count(trace, "\"ms\":1800"), 1) << "the logo is shown once a run";
}

}  // namespace

namespace {

// The usurpation's question answered いいえ: the program ends there as a quit does, its state
// dump and trace written, with success.
TEST(CampaignProgram, DecliningTheTitleAfterTheUsurpationEndsTheRunWithItsDump) {
  GameCopy game;
  const std::string rest = "click-com 6\nwait-input\nclick-com 19\nwait-input\n";
  game.Write("script.txt",
             "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
             "set BuSingen[*][*] 0\nclick-city 7\nwait-input\nclick-com 17\nwait-input\n"
             "set Nen 50\nset Tsuki 12\n" + rest + "click-com 20\nwait-input\n"
             "set Nen 3\ndump " + game / "never.json" + "\n");
  const ProgramRun run = RunProgram(
      game.Program(),
      {"--headless", "--game-dir", game.path(), "--seed", "5", "--check-invariants", "--script",
       game / "script.txt", "--trace", game / "trace.jsonl", "--dump-state", game / "end.json"},
      game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(std::filesystem::exists(game / "never.json")) << "nothing runs after the end";
  const std::string end = ReadFile(game / "end.json");
  EXPECT_EQ(Field(end, "GameMode"), -5);
  EXPECT_EQ(Field(end, "Nen"), 51);
  EXPECT_EQ(Field(end, "KouKun"), 0) << "the war state is cleared";
  EXPECT_FALSE(ReadFile(game / "trace.jsonl").empty());
}

}  // namespace
