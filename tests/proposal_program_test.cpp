// The player's first proposal, answered through the real input path: 荀彧 (general 36) proposes
// that 曹操 take in 張燕, a free general of 鄴 (proposal 9). Adopted, 張燕 joins and the cost is
// paid; rejected, nothing is paid and the adviser's discontent rises by 15.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "dump_fields.h"
#include "run_program.h"

namespace {

const std::string kPrelude =
    "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
    "click-city 7\nwait-input\nclick-com 17\nwait-input\n";

TEST(ProposalProgram, TheFirstProposalAdoptedOrRejected) {
  const struct {
    int button;
    bool adopted;
  } cases[] = {{21, true}, {22, false}};
  for (const auto& c : cases) {
    GameCopy game;
    const auto D = [&](const std::string& n) { return "dump " + game / (n + ".json") + "\n"; };
    std::string script = kPrelude + D("put") + "click-com " + std::to_string(c.button) +
                         "\nwait-input\n" + D("answered");
    if (c.adopted) script += "click-com 22\nwait-input\n" + D("closed");
    game.Write("script.txt", script);
    const ProgramRun run = RunProgram(
        game.Program(),
        {"--headless", "--game-dir", game.path(), "--seed", "7", "--check-invariants", "--script",
         game / "script.txt"},
        game / "output.txt");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string put = ReadFile(game / "put.json");
    ASSERT_EQ(Field(put, "GameMode"), 26) << "the proposal waits for the answer";
    ASSERT_EQ(Field(put, "WindowState"), 8000);
    ASSERT_EQ(Field(put, "SingenNow"), 9);
    const int proposer = Field(put, "SingenBu"), recruit = Field(put, "SelBu");
    const int city = Field(put, "SelTo");
    ASSERT_EQ(proposer, 36);
    const int me = Field(put, "MyKun");
    // Zaiya is (position, city): the recruit stands in the column of his city.
    bool waitsThere = false;
    for (int position = 1; position <= 50; ++position)
      waitsThere = waitsThere || ArrayRow(put, "Zaiya", position)[std::size_t(city)] == recruit;
    ASSERT_TRUE(waitsThere) << "general " << recruit << " is free in city " << city;

    const std::string answered = ReadFile(game / "answered.json");
    const int gold = ArrayField(put, "KunKane")[me], fuman = ArrayField(put, "BuFuman")[proposer];
    if (c.adopted) {
      EXPECT_EQ(Field(answered, "GameMode"), -200) << "the proposer tells the outcome";
      EXPECT_EQ(ArrayField(answered, "KunKane")[me], gold - 300);
      EXPECT_EQ(ArrayField(answered, "KunBushoSuu")[me], ArrayField(put, "KunBushoSuu")[me] + 1);
      EXPECT_EQ(ArrayField(answered, "BuFuman")[proposer], std::max(fuman - 15, 0));
      const std::string closed = ReadFile(game / "closed.json");
      EXPECT_EQ(Field(closed, "GameMode"), 0) << "no proposer left: the command phase";
      EXPECT_EQ(Field(closed, "WindowState"), 1000);
    } else {
      EXPECT_EQ(ArrayField(answered, "KunKane")[me], gold);
      EXPECT_EQ(ArrayField(answered, "KunBushoSuu")[me], ArrayField(put, "KunBushoSuu")[me]);
      EXPECT_EQ(ArrayField(answered, "BuFuman")[proposer], fuman + 15);
    }
  }
}

}  // namespace
