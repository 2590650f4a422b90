// The city's information window played through the program: a foreign city paid for once and
// opened twice, its list paged both ways, its free generals and back, the gold key that works
// only over one's own city, and a city that cannot be paid for. The fixtures after the choice of
// lord pin the window and the flags, whatever the month's first turns did.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"

namespace {

// Seed 7, the lord of city 12 (寿春, lord 10): 洛陽 (city 8) belongs to lord 8 with 12
// generals and 2 free generals; 長安 (city 9) is his too.
constexpr int kMe = 10, kOwnCity = 12, kForeign = 8, kOther = 9;

TEST(CityInfoProgram, AForeignCityIsPaidForOnceAndItsListsPageAndSwitch) {
  GameCopy game;
  const auto D = [&](int n) { return "dump " + game / ("d" + std::to_string(n) + ".json") + "\n"; };
  const std::string me = std::to_string(kMe);
  game.Write("script.txt",
             "wait-input\nclick-com 133\nwait-input\nclick-com 134\nwait-input\n"
             "click-city " + std::to_string(kOwnCity) + "\nwait-input\nclick-com 17\nwait-input\n"
             "set GameMode 0\nset WindowState 1000\n"
             "set ToshiJouhouFlg[" + std::to_string(kForeign) + "] 0\n"
             "set ToshiJouhouFlg[" + std::to_string(kOther) + "] 0\n"
             "set KunKane[" + me + "] 1000\n"
             "click-city " + std::to_string(kForeign) + "\nwait-input\nshot city-info\n" + D(1) +
             "key G\n" + D(2) +                        // not over a foreign city
             "click-com 30\nwait-input\n" + D(3) +     // 閉じる
             "click-city " + std::to_string(kForeign) + "\nwait-input\n" + D(4) +
             "move 168 200\nshot city-info-hover\n"    // the second row's card
             // back from the first page wraps to the last
             "click-com 41\nwait-input\nshot city-info-page2\n" + D(5) +
             "click-com 42\nwait-input\n" + D(6) +     // forward from the last wraps to the first
             "click-com 42\nwait-input\n" + D(7) +
             "click-com 43\nwait-input\nshot city-info-free\n" + D(8) +  // 在野
             "rclick 300 300\nwait-input\n" + D(9) +   // back to the owner's generals
             "click-com 43\nclick-com 43\nwait-input\n" + D(10) +  // 在野, then 現役
             "rclick 300 300\nwait-input\n" + D(11) +  // closed
             "click-city " + std::to_string(kOwnCity) + "\nkey G\n" + D(12) +  // his own city
             "click-com 30\nset KunKane[" + me + "] 99\n"
             "click-city " + std::to_string(kOther) + "\nwait-input\n" + D(13));
  ProgramRun run = RunProgram(game.Program(),
                              {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                               game / "script.txt", "--trace", game / "trace.jsonl", "--shots",
                               ShotsFolder().string()},
                              game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> d(14);
  for (int n = 1; n <= 13; ++n) d[n] = ReadFile(game / ("d" + std::to_string(n) + ".json"));
  const auto Gold = [&](int n) { return ArrayField(d[n], "KunKane")[kMe]; };

  ASSERT_EQ(ArrayField(d[1], "ToshiKun")[kForeign], 8) << "the scenario has changed";
  EXPECT_EQ(Field(d[1], "GameMode"), 20);
  EXPECT_EQ(Field(d[1], "WindowState"), 9000);
  EXPECT_EQ(Field(d[1], "SelTo"), kForeign);
  EXPECT_EQ(Field(d[1], "SelKun"), 8);
  EXPECT_EQ(ArrayField(d[1], "ToshiJouhouFlg")[kForeign], 1);
  EXPECT_EQ(Gold(1), 900);
  EXPECT_EQ(Field(d[1], "ListSuu"), 12);
  EXPECT_EQ(Field(d[1], "ListPageFlg"), -1);
  EXPECT_EQ(ArrayField(d[1], "ListBu")[1], ArrayField(d[1], "KunBu")[8]) << "the lord comes first";
  EXPECT_EQ(Gold(2), 900) << "the gold key is for one's own city";

  EXPECT_EQ(Field(d[3], "GameMode"), 0);
  EXPECT_EQ(Field(d[3], "WindowState"), 1000);
  EXPECT_EQ(Field(d[4], "GameMode"), 20);
  EXPECT_EQ(Gold(4), 900) << "a second look in the same turn is free";

  EXPECT_EQ(Field(d[5], "ListTop"), 10);
  EXPECT_EQ(ArrayField(d[5], "ListBu")[3], 0);
  EXPECT_EQ(Field(d[6], "ListTop"), 0);
  EXPECT_EQ(Field(d[7], "ListTop"), 10);

  EXPECT_EQ(Field(d[8], "GameMode"), 70);
  EXPECT_EQ(Field(d[8], "WindowState"), 13000);
  EXPECT_EQ(Field(d[8], "ListSuu"), 2);
  EXPECT_EQ(Field(d[8], "ListTop"), 0);
  EXPECT_EQ(Field(d[8], "ListPageFlg"), 0);
  for (int n : {9, 10}) {
    EXPECT_EQ(Field(d[n], "GameMode"), 20) << n;
    EXPECT_EQ(Field(d[n], "WindowState"), 9000) << n;
    EXPECT_EQ(Field(d[n], "ListSuu"), 12) << n;
    EXPECT_EQ(Field(d[n], "ListTop"), 0) << n << ": the owner's list from the top";
  }
  EXPECT_EQ(Field(d[11], "GameMode"), 0);
  EXPECT_EQ(Field(d[11], "WindowState"), 1000);

  EXPECT_EQ(Field(d[12], "SelKun"), kMe);
  EXPECT_EQ(Gold(12), 1000) << "over his own city the key gives 100";

  EXPECT_EQ(Field(d[13], "GameMode"), 0) << "no gold, no look";
  EXPECT_EQ(Field(d[13], "WindowState"), 1000);
  EXPECT_EQ(ArrayField(d[13], "ToshiJouhouFlg")[kOther], 0);
  EXPECT_EQ(Gold(13), 99);

  // The sounds after the campaign's start: open, close, open, hover, pages, the free generals
  // and back twice, close, own city and its gold, close, the refusal.
  std::vector<int> sounds;
  bool inCommandPhase = false;
  std::istringstream trace(ReadFile(game / "trace.jsonl"));
  const std::regex sound("\"ev\":\"sound\".*\"n\":([0-9]+)");
  for (std::string line; std::getline(trace, line);) {
    if (line.find("\"WindowState\":1000") != std::string::npos) inCommandPhase = true;
    std::smatch m;
    if (inCommandPhase && std::regex_search(line, m, sound)) sounds.push_back(std::stoi(m[1]));
  }
  const std::vector<int> expected = {22, 6, 22, 4, 5, 5, 5, 5, 6, 5, 6, 6, 22, 38, 6, 2};
  EXPECT_EQ(sounds, expected);
}

}  // namespace
