// A new game from the title to the chosen lord, played by the program itself through a script:
// the new-game line, the start button, a lord refused and another accepted, with the state, the
// music and the screens after each step.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

namespace {

TEST(TitleProgram, ANewGameChoosesItsLordRefusingOneAndAcceptingAnother) {
  GameCopy game;
  // City numbers clicked on the map; clicking a city names its owner as the lord, and the test
  // checks that the two have different owners.
  constexpr int kFirst = 5, kSecond = 12;
  // Each click is followed by wait-input, so each shot and dump shows the state once the program
  // is waiting for the next input.
  game.Write("script.txt",
             "wait-input\n"
             "shot title\n"
             "click-com 133\nwait-input\ndump " + game / "s1.json" + "\n"
             "click-com 134\nwait-input\nshot choice\ndump " + game / "s2.json" + "\n"
             "click-city " + std::to_string(kFirst) + "\nwait-input\nshot confirmation\ndump " +
                 game / "s3.json" + "\n"
             "click-com 18\nwait-input\ndump " + game / "s4.json" + "\n"
             "click-city " + std::to_string(kSecond) + "\nwait-input\ndump " + game / "s5.json" + "\n"
             "click-com 17\nwait-input\nshot start\ndump " + game / "s6.json" + "\n");
  const std::filesystem::path shots = ShotsFolder();
  std::filesystem::create_directories(shots);
  // A fixed seed keeps the run, and with it the city owners, the same each time.
  ProgramRun run = RunProgram(game.Program(),
                              {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                               game / "script.txt", "--trace", game / "trace.jsonl", "--shots",
                               shots.string()},
                              game / "output.txt");
  // On failure the program's output is printed to explain it.
  ASSERT_EQ(run.status, 0) << run.output;

  const std::string s1 = ReadFile(game / "s1.json");
  EXPECT_EQ(Field(s1, "SaveSlot"), 3) << "the new-game line is chosen";
  EXPECT_EQ(Field(s1, "GameMode"), 1);

  const std::string s2 = ReadFile(game / "s2.json");
  EXPECT_EQ(Field(s2, "GameMode"), 0);
  EXPECT_EQ(Field(s2, "WindowState"), 2000);
  EXPECT_EQ(Field(s2, "SaveSlot"), 0);
  EXPECT_EQ(Field(s2, "MyKun"), 0);
  // One owner per city, indexed by the city number, so kFirst and kSecond must both fall within
  // its 22 entries.
  const std::vector<int> owners = ArrayField(s2, "ToshiKun");
  ASSERT_EQ(owners.size(), 22u);
  ASSERT_NE(owners[kFirst], owners[kSecond]) << "the two clicks must name two lords";

  const std::string s3 = ReadFile(game / "s3.json");
  EXPECT_EQ(Field(s3, "GameMode"), 3);
  EXPECT_EQ(Field(s3, "WindowState"), 2000);
  // The first city clicked makes its owner the lord being confirmed.
  EXPECT_EQ(Field(s3, "MyKun"), owners[kFirst]);

  const std::string s4 = ReadFile(game / "s4.json");
  EXPECT_EQ(Field(s4, "GameMode"), 0) << "\"いいえ\" opens the choice again";
  EXPECT_EQ(Field(s4, "WindowState"), 2000);

  const std::string s5 = ReadFile(game / "s5.json");
  EXPECT_EQ(Field(s5, "GameMode"), 3);
  EXPECT_EQ(Field(s5, "MyKun"), owners[kSecond]);

  const std::string s6 = ReadFile(game / "s6.json");
  // "では始めます", and the first month runs until the player's own turn.
  EXPECT_EQ(Field(s6, "GameMode"), 0);
  EXPECT_EQ(Field(s6, "WindowState"), 1000);
  EXPECT_EQ(Field(s6, "MyKun"), owners[kSecond]);
  EXPECT_EQ(Field(s6, "NowKun"), owners[kSecond]);
  // After "はい" the campaign's first month has started and runs until the player's turn.
  EXPECT_EQ(Field(s6, "Tsuki"), 4);
  // TurnNo indexes the turn order, which must point at the player's lord.
  EXPECT_EQ(ArrayField(s6, "TurnJun")[std::size_t(Field(s6, "TurnNo"))], owners[kSecond]);

  // The music and sounds of the choice, in order: the title's track stays until "はい".
  std::vector<std::string> events;
  bool askedToChoose = false;
  std::string playingBeforeTheChoice;  // the track opened last before the lord is accepted
  std::istringstream trace(ReadFile(game / "trace.jsonl"));
  for (std::string line; std::getline(trace, line);) {
    // "君主を選択して下さい" stands for a second and a half before the choice opens.
    if (Has(line, "\"GameMode\":2,") && Has(line, "\"ms\":1500")) askedToChoose = true;
    // The last bgm opened outside GameMode 3; it must still be the title's track.
    if (Has(line, "alias bgm") && !Has(line, "\"GameMode\":3")) playingBeforeTheChoice = line;
    // Only lines from the choice and its confirmation are kept: GameMode 3 or 4, or WindowState
    // 2000.
    if (!Has(line, "\"GameMode\":3,") && !Has(line, "\"GameMode\":4,") &&
        !Has(line, "\"WindowState\":2000"))
      continue;
    if (Has(line, "\"ev\":\"music\"") || Has(line, "\"ev\":\"sound\"") ||
        Has(line, "\"ev\":\"wait\""))
      events.push_back(line);
  }
  // Each entry is a piece of the matching event line, in order; "n" is the number of the sound
  // played.
  const std::vector<std::string> expected = {
      "\"n\":0",                  // the first lord clicked
      "\"n\":6",                  // "いいえ"
      "\"n\":0",                  // the second lord
      "\"cmd\":\"stop bgm\"",     // "はい": the title's music ends
      "\"cmd\":\"close bgm\"",
      "bgm/bg1.mid\\\" alias bgm",  // the campaign's begins
      "\"cmd\":\"play bgm\"",
      "\"n\":5",
      "\"ms\":1000",              // "では始めます"
  };
  EXPECT_TRUE(askedToChoose);
  EXPECT_TRUE(Has(playingBeforeTheChoice, "bgm/bg2.mid")) << playingBeforeTheChoice;
  // The counts must match, so no extra sound, music or wait can pass unnoticed.
  ASSERT_EQ(events.size(), expected.size()) << ReadFile(game / "trace.jsonl");
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(Has(events[i], expected[i])) << i << ": " << events[i];

  for (const char* shot : {"title", "choice", "confirmation", "start"})
    EXPECT_EQ(ReadFile((shots / (std::string(shot) + ".png")).string()).substr(0, 8),
              "\x89PNG\r\n\x1a\n")
        << shot;
}

TEST(TitleProgram, AnEmptySaveSlotIsRefusedAtTheStartButton) {
  GameCopy game;
  // Command 131 picks a save slot and 134 presses the start button, as the dump's SaveSlot of 1
  // bears out.
  game.Write("script.txt", "wait-input\nclick-com 131\nwait-input\nclick-com 134\nwait-input\n");
  ProgramRun run = RunProgram(game.Program(),
                              {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                               game / "script.txt", "--trace", game / "trace.jsonl",
                               "--dump-state", game / "dump.json"},
                              game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = ReadFile(game / "dump.json");
  // The program stays at the title in mode 1 with WindowState 6000 and slot 1 still chosen.
  EXPECT_EQ(Field(dump, "GameMode"), 1);
  EXPECT_EQ(Field(dump, "WindowState"), 6000);
  EXPECT_EQ(Field(dump, "SaveSlot"), 1);
  std::vector<std::string> sounds;
  std::istringstream trace(ReadFile(game / "trace.jsonl"));
  for (std::string line; std::getline(trace, line);)
    if (Has(line, "\"ev\":\"sound\"")) sounds.push_back(line);
  ASSERT_FALSE(sounds.empty());
  // The last sound played must be sound 2, the one given when the start button is refused.
  EXPECT_TRUE(Has(sounds.back(), "\"n\":2")) << sounds.back();
}

}  // namespace
