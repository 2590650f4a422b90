// The alliance and the scheme the player gives from the map, played by the program itself
// through a script: the partner refused with "いいえ" and chosen again, the negotiation accepted
// or refused; a scheme's volunteer passed over and the next one sent, or every one passed over.
// A turn that ends is looked at the moment it has ended, before the month's clock runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

namespace {

// The sound effects of a trace, in order, from the first line that has `from` in it.
std::vector<int> SoundsFrom(const std::string& trace, const std::string& from) {
  std::vector<int> sounds;
  std::istringstream in(trace);
  bool started = false;
  const std::regex n("\"n\":([0-9]+)");
  for (std::string line; std::getline(in, line);) {
    started = started || Has(line, from);
    std::smatch m;
    if (started && Has(line, "\"ev\":\"sound\"") && std::regex_search(line, m, n))
      sounds.push_back(std::stoi(m[1]));
  }
  return sounds;
}

// City 5's lord is the player's; the program has run to the command phase with the map drawn.
constexpr int kMyCity = 5;
const std::string kToTheMap =
    "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
    "click-city " + std::to_string(kMyCity) + "\nwait-input\nclick-com 17\nwait-input\n";

struct CommandRun : ::testing::Test {
  GameCopy game;
  std::string base;  // the state on the map before any command
  int me = 0, partnerCity = 0, partner = 0;

  void SetUp() override {
    ASSERT_EQ(Run(kToTheMap + "dump " + game / "base.json" + "\n").status, 0);
    base = ReadFile(game / "base.json");
    me = Field(base, "MyKun");
    const std::vector<int> owners = ArrayField(base, "ToshiKun");
    ASSERT_EQ(owners.size(), 22u);
    ASSERT_EQ(owners[kMyCity], me);
    for (int c = 1; c <= 21 && partnerCity == 0; ++c)
      if (owners[c] != 0 && owners[c] != me) partnerCity = c;
    ASSERT_NE(partnerCity, 0);
    partner = owners[partnerCity];
  }

  ProgramRun Run(const std::string& script) {
    game.Write("script.txt", script);
    std::filesystem::create_directories(ShotsFolder());
    return RunProgram(game.Program(),
                      {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                       game / "script.txt", "--trace", game / "trace.jsonl", "--shots",
                       ShotsFolder().string(), "--check-invariants"},
                      game / "output.txt");
  }

  std::string Set(const std::string& field, int value) const {
    return "set " + field + " " + std::to_string(value) + "\n";
  }
  std::string Dump(const std::string& name) const { return "dump " + game / name + "\n"; }
  std::string Read(const std::string& name) const { return ReadFile(game / name); }
  std::string At(const std::string& field, int i) const {
    return field + "[" + std::to_string(i) + "]";
  }

  // One of the player's generals other than the one the seed makes the first volunteer.
  int NotTheFirstVolunteer();

  // The player's turn with 5000 gold to spend and no policy to pay at its end.
  std::string PlayersTurn(int mode, int window) const {
    return Set("GameMode", mode) + Set("WindowState", window) + Set("NowKun", me) +
           Set(At("KunKane", me), 5000) + Set(At("KunNaiseiHi", me), 0);
  }
};

TEST_F(CommandRun, AnAllianceIsAskedRefusedWithNoChosenAgainAndMade) {
  const int lordGeneral = ArrayField(base, "KunBu")[me];
  const int gift = 300 * ArrayField(base, "KunToshiSuu")[partner];
  const int partnerGold = ArrayField(base, "KunKane")[partner];
  const std::string click = "click-city " + std::to_string(partnerCity) + "\nwait-input\n";
  ProgramRun run = Run(
      kToTheMap + PlayersTurn(8, 3000) +
      // A lord of the highest virtue persuades any partner.
      Set(At("BuJintoku", lordGeneral), 10) + click + "shot alliance-question\n" +
      Dump("asked.json") + "click-com 18\nwait-input\nshot alliance-choice\n" +
      Dump("again.json") + "click-city " + std::to_string(kMyCity) + "\nwait-input\n" +
      Dump("own.json") + click + "click-com 17\nadvance 1\nshot alliance-made\n" +
      Dump("made.json"));
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string asked = Read("asked.json");
  EXPECT_EQ(Field(asked, "GameMode"), 9);
  EXPECT_EQ(Field(asked, "SelKun"), partner);
  EXPECT_EQ(Field(asked, "Kingaku"), gift);

  // "いいえ": the choice again, his own cities crossed out, and a click on one does nothing.
  const std::string again = Read("again.json");
  EXPECT_EQ(Field(again, "GameMode"), 8);
  EXPECT_EQ(Field(again, "WindowState"), 3000);
  EXPECT_EQ(ArrayField(again, "ToshiSentakuFuka")[kMyCity], 1);
  EXPECT_EQ(ArrayField(again, "ToshiSentakuFuka")[partnerCity], 0);
  const std::string own = Read("own.json");
  EXPECT_EQ(Field(own, "GameMode"), 8);
  EXPECT_EQ(ArrayField(own, "KunKane"), ArrayField(again, "KunKane"));

  const std::string made = Read("made.json");
  EXPECT_EQ(ArrayRow(made, "Doumei", me)[partner], 1);
  EXPECT_EQ(ArrayRow(made, "Doumei", partner)[me], 1);
  EXPECT_EQ(ArrayRow(made, "DoumeiKikan", me)[partner], 12);
  EXPECT_EQ(ArrayField(made, "KunKane")[me], 5000 - gift);
  EXPECT_EQ(ArrayField(made, "KunKane")[partner], partnerGold + gift);
  EXPECT_EQ(Field(made, "GameMode"), 5) << "the turn has passed to the next lord";
  EXPECT_EQ(Field(made, "WindowState"), 4000);

  // After the click on his own city (2): the question's "いいえ" already sounded (6); then the
  // negotiation (19, seven knocks of 15) and the alliance made (16).
  const std::vector<int> sounds = SoundsFrom(ReadFile(game / "trace.jsonl"), "\"GameMode\":24");
  const std::vector<int> expected = {19, 15, 15, 15, 15, 15, 15, 15, 16};
  EXPECT_EQ(sounds, expected);
  const std::vector<int> beforeThat = SoundsFrom(ReadFile(game / "trace.jsonl"), "\"GameMode\":9");
  ASSERT_GE(beforeThat.size(), 2u);
  EXPECT_EQ(beforeThat[0], 6) << "いいえ";
  EXPECT_EQ(beforeThat[1], 2) << "a city he may not choose";
}

TEST_F(CommandRun, ARefusedAllianceCostsNothingButTheTurn) {
  // With three lords left, one who means to take the player's city will not be bought.
  const std::string script = kToTheMap + PlayersTurn(8, 3000) + Set("TurnSuu", 3) +
                             Set(At("KunMokuhyou", partner), kMyCity) + "click-city " +
                             std::to_string(partnerCity) + "\nwait-input\nclick-com 17\n" +
                             "advance 1\n" + Dump("refused.json");
  ProgramRun run = Run(script);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string refused = Read("refused.json");
  EXPECT_EQ(ArrayRow(refused, "Doumei", me)[partner], 0);
  EXPECT_EQ(ArrayField(refused, "KunKane")[me], 5000);
  EXPECT_EQ(ArrayField(refused, "KunKane")[partner], ArrayField(base, "KunKane")[partner]);
  EXPECT_EQ(Field(refused, "GameMode"), 5);
  const std::vector<int> sounds = SoundsFrom(ReadFile(game / "trace.jsonl"), "\"GameMode\":24");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), 32);
}

// The scheme's target clicked (his own city first, which is crossed out), then the first volunteer
// speaks.
std::string SchemeUpToTheFirstVolunteer(const CommandRun& r) {
  return kToTheMap + r.PlayersTurn(18, 11000) + r.Set(r.At("ToshiSentakuFuka", kMyCity), 1) +
         "click-city " + std::to_string(kMyCity) + "\nwait-input\n" + "click-city " +
         std::to_string(r.partnerCity) + "\nwait-input\nshot scheme-volunteer\n" +
         r.Dump("first.json");
}

// The first volunteer passed over with the right button, and the next one, fixed by the
// fixtures (another of the player's generals: a soldier of the highest skill, a little
// discontented), speaks.
std::string SchemeUpToTheSecondVolunteer(const CommandRun& r, int next) {
  return SchemeUpToTheFirstVolunteer(r) + r.Set("Kousakusha[2]", next) +
         r.Set("Kousakusha[3]", 0) + r.Set(r.At("BuFuman", next), 3) +
         r.Set(r.At("BuKousaku", next), 10) + r.Set(r.At("BuMibun", next), 2) +
         // Just beside "了承" is no button.
         "click 271 223\nwait-input\n" + r.Dump("beside.json") +
         "rclick 10 10\nwait-input\nshot scheme-volunteer-2\n" + r.Dump("second.json");
}

int CommandRun::NotTheFirstVolunteer() {
  EXPECT_EQ(Run(SchemeUpToTheFirstVolunteer(*this)).status, 0);
  const int first = ArrayField(Read("first.json"), "Kousakusha")[1];
  for (int position = 2; position <= 3; ++position) {
    const int general = ArrayRow(base, "KunBusho", position)[me];
    if (general != 0 && general != first) return general;
  }
  ADD_FAILURE() << "the player's lord needs two generals to send";
  return 0;
}

TEST_F(CommandRun, ASchemeVolunteerPassedOverThenTheNextSentRaidsTheCity) {
  const int next = NotTheFirstVolunteer();
  // "了承" clicked on its very corner: the button's edges are its own.
  ProgramRun run = Run(SchemeUpToTheSecondVolunteer(*this, next) +
                       "click 272 224\nadvance 17\n" + Dump("done.json"));
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string first = Read("first.json");
  EXPECT_EQ(Field(first, "GameMode"), 19);
  EXPECT_EQ(Field(first, "SelTo"), partnerCity);
  EXPECT_EQ(Field(first, "SelKun"), partner);
  EXPECT_EQ(Field(first, "KousakushaNo"), 1);
  EXPECT_NE(ArrayField(first, "Kousakusha")[1], 0);
  const std::string beside = Read("beside.json");
  EXPECT_EQ(Field(beside, "GameMode"), 19) << "a click beside the buttons changes nothing";
  EXPECT_EQ(Field(beside, "KousakushaNo"), 1);

  const std::string asked = Read("second.json");
  EXPECT_EQ(Field(asked, "GameMode"), 19);
  EXPECT_EQ(Field(asked, "KousakushaNo"), 2);
  EXPECT_EQ(ArrayField(asked, "Kousakusha")[2], next);

  const std::string done = Read("done.json");
  EXPECT_EQ(ArrayField(done, "BuFuman")[next], 0) << "3 less 5 stops at 0";
  EXPECT_EQ(ArrayField(done, "KunKane")[me], 4900);
  const int garrison = ArrayField(asked, "KunShubiHei")[partner];
  EXPECT_EQ(ArrayField(done, "KunShubiHei")[partner], std::max(garrison - 1000, 0));
  EXPECT_EQ(Field(done, "GameMode"), 5) << "the raid's request has ended the turn";
  EXPECT_EQ(Field(done, "WindowState"), 4000);

  // The crossed-out city (2); the volunteers (13, 0 each); sent (5, the gold counter's ticks),
  // the scheme under way (19, seven knocks) and the raid (16).
  const std::vector<int> sounds = SoundsFrom(ReadFile(game / "trace.jsonl"), "\"GameMode\":18");
  const std::vector<int> expected = {2, 13, 0, 13, 0, 5, 4, 4, 19, 15, 15, 15, 15, 15, 15, 15, 16};
  EXPECT_EQ(sounds, expected);
}

TEST_F(CommandRun, EveryVolunteerPassedOverEndsTheTurnWithoutCost) {
  const int next = NotTheFirstVolunteer();
  // "却下" clicked on its far corner.
  ProgramRun run = Run(SchemeUpToTheSecondVolunteer(*this, next) +
                       "click 464 256\nadvance 1\n" + Dump("done.json"));
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string done = Read("done.json");
  EXPECT_EQ(ArrayField(done, "KunKane")[me], 5000);
  EXPECT_EQ(ArrayField(done, "BuFuman")[next], 3);
  EXPECT_EQ(ArrayField(done, "KunShubiHei")[partner],
            ArrayField(Read("second.json"), "KunShubiHei")[partner]);
  EXPECT_EQ(Field(done, "GameMode"), 5);
  EXPECT_EQ(Field(done, "WindowState"), 4000);
  const std::vector<int> sounds = SoundsFrom(ReadFile(game / "trace.jsonl"), "\"GameMode\":18");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), 6);
}

}  // namespace
