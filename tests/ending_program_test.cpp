// The endings played by the program itself through a script. Over a new game as lord 7 (曹操,
// capital 11) the fixture leaves two lords standing, him and 董卓 (lord 8, capital 8), with every
// other lord gone and his cities shared between the two. The player takes 董卓's last city and
// the staff roll plays through to a fresh title; or declines the roll and leaves; or 董卓 takes
// his last city and he leaves the game from the question, with the state dump written.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "player_war_script.h"

namespace {

// Lords 7 and 8 alone; `mine` the cities of lord 7 (the others are 8's), `capital` his capital.
std::string TwoLordsLeft(const std::vector<int>& mine, int capital) {
  std::string s =
      "set KunSeizon[*] 0\nset KunSeizon[7] 1\nset KunSeizon[8] 1\nset TurnSuu 2\n"
      "set ToshiKun[*] 8\nset ToshiKun[0] 0\nset KunHonkyo[8] 8\nset KunToshiSuu[*] 0\n";
  for (int c : mine) s += "set ToshiKun[" + std::to_string(c) + "] 7\n";
  s += "set KunToshiSuu[7] " + std::to_string(mine.size()) + "\nset KunToshiSuu[8] " +
       std::to_string(21 - mine.size()) + "\nset KunHonkyo[7] " + std::to_string(capital) + "\n";
  return s;
}

// He marches on 8 with a commander, a wing and the troops and arrows he has, and takes it; the
// two generals captured there are let go.
std::string HeTakesTheLastCity() {
  std::vector<int> mine;
  for (int c = 1; c <= 21; ++c)
    if (c != 8) mine.push_back(c);
  return TwoLordsLeft(mine, 11) +
         kDeclare + kFill +
         "war-result 31\nclick-com 51\nwait-input\nclick-com 226\nwait-input\n"
         "dump prisoners\n"
         "click-com 18\nwait-input\n";
}

// The roll's pairs come every 5.6 s from its first tick: 0.5 s in, 3 s held, 0.5 s out, 1.6 s.
constexpr int kPairPeriod = 5600;

// Each test checks the program's status itself, and reads the state it leaves behind.
struct EndingProgram : PlayerWarProgram {
  void Run(const std::string& script) { Launch(script, true, {"--dump-state", game / "end.json"}); }
  std::vector<std::string> Music() {
    std::vector<std::string> commands;
    std::istringstream lines(ReadFile(game / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);)
      if (Has(line, "\"ev\":\"music\""))
        commands.push_back(line.substr(line.find("\"cmd\":") + 7));
    return commands;
  }
  // The war that ended the game has left nothing behind.
  static void ExpectNoWar(const std::string& dump) {
    for (const char* field : {"KouKun", "ShuKun", "TekiKun", "SenKekka", "ShouriKun"})
      EXPECT_EQ(Field(dump, field), 0) << field;
    for (int n : ArrayField(dump, "HokakuSuu")) EXPECT_EQ(n, 0);
    for (int n : ArrayField(dump, "ShutsuHei")) EXPECT_EQ(n, 0);
  }
};

TEST_F(EndingProgram, HeUnitesTheLandAndTheRollPlaysThroughToAFreshTitle) {
  Run(HeTakesTheLastCity() + "dump epilogue\nshot endings_program_epilogue\n"
      "click-com 19\nadvance " + std::to_string(2 * kPairPeriod + 2000) +
      "\nshot endings_program_roll\ndump roll\n"
      // Where the answers stood, and where their buttons stand again in the side panel.
      "click 240 504\nclick 320 504\nclick 616 240\nclick 696 240\nadvance 100\ndump clicked\n"
      "wait-input\nshot endings_program_title\ndump title\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(Has(run.output, "staff_roll")) << run.output;

  EXPECT_EQ(Field(Dump("prisoners"), "GameMode"), 36);
  const std::string epilogue = Dump("epilogue");
  EXPECT_EQ(Field(epilogue, "GameMode"), -3) << "the staff roll's question";
  EXPECT_EQ(Field(epilogue, "WindowState"), 30000);
  EXPECT_EQ(Field(epilogue, "SenKekka"), 100);
  EXPECT_EQ(Field(epilogue, "TurnSuu"), 1);
  EXPECT_EQ(ArrayField(epilogue, "KunSeizon")[8], 0);
  EXPECT_EQ(ArrayField(epilogue, "ToshiKun")[8], 7);

  const std::string roll = Dump("roll");
  EXPECT_EQ(Field(roll, "GameMode"), 999);
  EXPECT_EQ(Field(roll, "EndingStep"), 17) << "the third pair, 企画, held";
  const std::string clicked = Dump("clicked");
  EXPECT_EQ(Field(clicked, "GameMode"), 999) << "no click reaches the game during the roll";
  EXPECT_EQ(Field(clicked, "EndingStep"), 17);

  const std::string title = Dump("title");
  EXPECT_EQ(Field(title, "GameMode"), 1);
  EXPECT_EQ(Field(title, "WindowState"), 6000);
  EXPECT_EQ(Field(title, "EndingStep"), 59) << "the roll ran to its close";
  EXPECT_EQ(Field(title, "MyKun"), 0) << "a fresh game waits behind the title";
  EXPECT_EQ(Field(title, "TurnSuu"), 15);
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(ArrayField(title, "KunSeizon")[std::size_t(k)], 1) << k;
  ExpectNoWar(title);

  // Track 5 opens once, for the roll, and the title's track 2 follows it.
  const std::vector<std::string> music = Music();
  int opened5 = 0;
  std::size_t last5 = 0;
  for (std::size_t i = 0; i < music.size(); ++i)
    if (Has(music[i], "bg5.mid")) ++opened5, last5 = i;
  EXPECT_EQ(opened5, 1);
  bool titleAfter = false;
  for (std::size_t i = last5; i < music.size(); ++i) titleAfter = titleAfter || Has(music[i], "bg2.mid");
  EXPECT_TRUE(titleAfter);
}

// The roll is the victory's dressing: with its credits damaged it still plays to the title.
TEST_F(EndingProgram, TheRollPlaysOnWithoutItsCredits) {
  game.Write("text/staff_roll.txt", "[17 15]\n早瀬 湊\n[19 x]\n柊 聡一郎\n");
  Run(HeTakesTheLastCity() + "click-com 19\nwait-input\ndump title\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "text/staff_roll.txt: line 3: \"[19 x]\" is no key")) << run.output;
  EXPECT_TRUE(Has(run.output, "the staff roll shows what it has")) << run.output;
  EXPECT_EQ(Field(Dump("title"), "GameMode"), 1);
  EXPECT_EQ(Field(Dump("title"), "EndingStep"), 59);
}

TEST_F(EndingProgram, HeDeclinesTheRollTwiceAndTheProgramEnds) {
  Run(HeTakesTheLastCity() + "click-com 20\nwait-input\ndump declined\nclick-com 20\n"
      "dump never\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Field(Dump("declined"), "GameMode"), -5) << "the question turns to the title's";
  EXPECT_FALSE(std::filesystem::exists(game / "never.json")) << "the program ends at once";
  const std::string end = ReadFile(game / "end.json");
  EXPECT_EQ(Field(end, "GameMode"), -5);
  ExpectNoWar(end);
}

// 董卓 marches on his one city with the war decided for him in a siege; he keeps his army at
// home, loses the city, and answers いいえ to the question.
TEST_F(EndingProgram, HeLosesHisLastCityAndLeavesTheGameFromTheQuestion) {
  Run(TwoLordsLeft({11}, 11) +
      "set KunMokuhyou[8] 11\nset KunMokuhyouKotei[8] 1\nset KunMokuhyouKun[8] 7\n"
      "set KunKane[8] 20000\nset KunKougekiHei[8] 10000\nset KunSouHei[8] 12000\n"
      "war-result 1\nclick-com 6\nwait-input\nclick-com 19\nwait-input\ndump relief\n"
      "click-com 18\nwait-input\nclick-com 226\nwait-input\n"
      "dump question\nshot endings_program_defeat\n"
      "click-com 20\ndump never\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string relief = Dump("relief");
  EXPECT_EQ(Field(relief, "GameMode"), 68) << "the question of a sortie from his capital";
  EXPECT_EQ(Field(relief, "KouKun"), 8);

  const std::string question = Dump("question");
  EXPECT_EQ(Field(question, "GameMode"), -5);
  EXPECT_EQ(Field(question, "WindowState"), 30000);
  EXPECT_EQ(Field(question, "SenKekka"), 40) << "his last city taken";
  EXPECT_EQ(Field(question, "TurnSuu"), 1) << "董卓 is left alone: the land is his";
  EXPECT_EQ(ArrayField(question, "KunSeizon")[7], 0);
  EXPECT_EQ(ArrayField(question, "ToshiKun")[11], 8);

  // いいえ: the program ends at once, and its dump is the game as he left it.
  EXPECT_FALSE(std::filesystem::exists(game / "never.json"));
  const std::string end = ReadFile(game / "end.json");
  EXPECT_EQ(Field(end, "GameMode"), -5);
  EXPECT_EQ(Field(end, "MyKun"), 7);
  EXPECT_EQ(ArrayField(end, "ToshiKun")[11], 8);
  ExpectNoWar(end);
  const std::vector<std::string> music = Music();
  ASSERT_GE(music.size(), 2u);
  EXPECT_TRUE(Has(music[music.size() - 2], "stop bgm") && Has(music.back(), "close bgm"))
      << "the music is stopped and closed before the end";
}

}  // namespace
