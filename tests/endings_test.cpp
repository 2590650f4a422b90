// The endings: the epilogues' lines by lord, the typing's pace, the staff roll's table, its
// schedule on the virtual clock, and the roll without its logo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/ui.h"
#include "engine/machine.h"
#include "game_fixture.h"
#include "map/main_map.h"
#include "scenes/epilogues.h"
#include "screens/staff_roll.h"
#include "screens/war_aftermath.h"
#include "shell/program.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/modes.h"

namespace {

using velmora::F;

// Fixture for the ending tests: it loads the form, failing at once with the loader's error text,
// then calls MainGamen, sets ShoriTimer's interval to 0 and makes lord 1 the player's, so Lord()
// below sets the player's general.
class Endings : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();
    velmora::SetInterval(velmora::ShoriTimer, 0);
    F.MyKun = 1;
  }
  // Lord 1's own general is `bu`, named `name`.
  void Lord(int bu, const std::string& name = "") {
    F.KunBu[1] = velmora::u8(bu);
    // An empty name leaves BuName as the loaded data has it, and the cases for generals 16, 31 and
    // 65 depend on those loaded names.
    if (!name.empty()) F.BuName[bu] = name;
  }
  // Reduces the trace to tokens in order: a wait becomes "w" plus its ms, a sound becomes "s" plus
  // its n, and every other line is dropped, so a 500 ms wait gives "w500".
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const std::string& line : TraceLines()) {
      auto value = [&](const char* key) {
        return std::stoi(line.substr(line.find(key) + std::string(key).size()));
      };
      if (line.find("\"ev\":\"wait\"") != std::string::npos)
        events.push_back("w" + std::to_string(value("\"ms\":")));
      else if (line.find("\"ev\":\"sound\"") != std::string::npos)
        events.push_back("s" + std::to_string(value("\"n\":")));
    }
    return events;
  }
};

TEST_F(Endings, TheVictoryLinesFollowTheLord) {
  F.Nen = 7;
  struct Case {
    int bu;
    int line;
    const char* text;
  } cases[] = {
      {16, 1, "漢朝再興を目指した男、劉備"},
      {31, 1, "陳留に兵を挙げてより7年"},
      {65, 2, "董卓打倒に応じてより7年"},
      {100, 2, "覇権を握らんと争い 7年､"},
      {100, 4, "その男の名、甲乙丙"},
      {100, 5, "戦乱の世は終わり、甲乙丙による"},
  };
  for (const Case& c : cases) {
    Lord(c.bu, c.bu == 100 ? "甲乙丙" : "");
    const std::vector<std::string> lines = velmora::VictoryLines();
    ASSERT_EQ(lines.size(), 7u) << c.bu;
    EXPECT_EQ(lines[std::size_t(c.line)], c.text) << c.bu;
  }
}

TEST_F(Endings, TheDefeatLinesNameTheConquerorOnlyWhenHeIsAlone) {
  Lord(100, "甲乙丙");
  // The conqueror is lord KouKun's general, 101: with TurnSuu 1 his name is in the third line, and
  // with TurnSuu 3 no name appears.
  F.KouKun = 2;
  F.KunBu[2] = 101;
  F.BuName[101] = "丁戊";
  F.TurnSuu = 1;
  EXPECT_EQ(velmora::DefeatLines(), (std::vector<std::string>{
                                        "甲乙丙、志半ばにして倒れる", "広大な中国大陸は、",
                                        "丁戊によって統一された…"}));
  F.TurnSuu = 3;
  EXPECT_EQ(velmora::DefeatLines(), (std::vector<std::string>{
                                        "甲乙丙、志半ばにして倒れる", "大陸の覇権を握るのは、",
                                        "一体、誰なのか…？"}));
}

TEST_F(Endings, AThirteenCharacterLineIsWholeAfterSevenStepsAndKeepsItsPaceToThirteen) {
  const std::string line = "甲乙丙、志半ばにして倒れる";
  ASSERT_EQ(velmora::LineCharacters(line), 13);
  // TypedPrefix(line, n) keeps the first n characters as LineCharacters counts them, and asking
  // for 14 of a 13-character line gives back the whole line.
  EXPECT_EQ(velmora::LineCharacters(velmora::TypedPrefix(line, 12)), 12);
  EXPECT_EQ(velmora::TypedPrefix(line, 14), line) << "whole at the seventh step";
  EXPECT_EQ(velmora::LineCharacters("覇権を握らんと争い 7年､"), 13) << "half-width counts one";

  Lord(100, "甲乙丙");
  F.TurnSuu = 3;
  // 130 ms of NaiseiWait spread over 13 steps gives the 10 ms waits counted below: 130 / 13 = 10.
  F.NaiseiWait = 130;
  velmora::Zenmetsu_jyunnbi();
  const std::vector<std::string> events = Events();
  // Everything before the first 500 ms pause belongs to the first line's typing: 13 sounds
  // numbered 19 and 13 waits of 10 ms.
  const auto firstPause = std::find(events.begin(), events.end(), "w500");
  ASSERT_NE(firstPause, events.end());
  EXPECT_EQ(std::count(events.begin(), firstPause, "s19"), 13);
  EXPECT_EQ(std::count(events.begin(), firstPause, "w10"), 13) << "NaiseiWait / 13 a step";
  EXPECT_EQ(std::count(events.begin(), events.end(), "w500"), 3) << "after each line";
  EXPECT_EQ(velmora::U.ComX1[19], 200);
  EXPECT_EQ(velmora::U.ComX1[20], 280);
}

TEST_F(Endings, EveryNameStandsCentredUnderItsHeadingAndOnTheScreen) {
  // The 46 entries are numbered from 12, the roll's first EndingStep in the schedule test, so
  // table[k - 12] is entry k.
  const auto table = velmora::StaffRollTable();
  ASSERT_EQ(table.size(), 46u);
  // The headings' x as the roll has always placed them.
  EXPECT_EQ(velmora::RollX(table[16 - 12]), 124);
  EXPECT_EQ(velmora::RollX(table[18 - 12]), 44);
  EXPECT_EQ(velmora::RollX(table[44 - 12]), 70);
  plat::TextStyle style;
  style.points = 25;
  style.bold = false;
  // Pairs run from (2, 3) to (44, 45), with even entries as headings and odd entries as their
  // names; entries 0 and 1 are not checked.
  for (std::size_t i = 2; i + 1 < table.size(); i += 2) {
    const auto& heading = table[i];
    const auto& name = table[i + 1];
    const int hw = Text().Width(heading.text, style), nw = Text().Width(name.text, style);
    const int hx = velmora::RollX(heading);
    EXPECT_GE(hx, 0) << heading.text;
    EXPECT_LE(hx + hw, 768) << heading.text;
    EXPECT_LE(velmora::LineCharacters(name.text), 16) << name.text;
    if (name.text.empty()) continue;
    const int hMid = hx + hw / 2, nMid = velmora::RollX(name) + nw / 2;
    // A heading at x 124 that is 100 wide has its centre at 174, so its name's centre must lie
    // between 158 and 190.
    EXPECT_NEAR(nMid, hMid, 16) << heading.text << " / " << name.text;
  }
}

TEST_F(Endings, TheRollKeepsItsScheduleOnTheClock) {
  F.EndingStep = 255;
  // EndingStep 255 starts the roll: this call moves it to 12 and leaves MidiTimer at interval 0.
  velmora::Ending_Timer();
  EXPECT_EQ(F.EndingStep, 12);
  EXPECT_EQ(timers.interval(velmora::MidiTimer), 0) << "track 5 plays once";
  for (int pair = 12; pair <= 56; pair += 2) {
    const auto in = loop.Now();
    velmora::Ending_Timer();
    // The first call of each pair may pause on the virtual clock, and the time it spends plus the
    // ending timer's new interval must total 3500 ms.
    const int entry = int(loop.Now() - in);
    EXPECT_EQ(entry + timers.interval(velmora::ending), 3500) << pair;
    velmora::Ending_Timer();
    // The second call advances the step by two and waits 1600 ms, except after 56, which jumps to
    // 59 and waits 10000 ms.
    EXPECT_EQ(F.EndingStep, pair == 56 ? 59 : pair + 2);
    EXPECT_EQ(timers.interval(velmora::ending), pair == 56 ? 10000 : 1600) << pair;
  }
  velmora::Ending_Timer();
  EXPECT_EQ(timers.interval(velmora::ending), 0) << "the roll's clock stops at its close";
  EXPECT_EQ(F.GameMode, velmora::kRequestBackToTitle);
}

TEST_F(Endings, WithoutItsLogoTheRollShowsTheCreditAlone) {
  GameCopy game;
  std::filesystem::remove(game / "pic/zel.bmp");
  velmora::Launch().folder = game.path() + "/";
  F.EndingStep = 255;
  velmora::Ending_Timer();
  F.EndingStep = 57;
  velmora::Ending_Timer();
  EXPECT_EQ(F.EndingStep, 59);
  const plat::Surface& frame = velmora::U.Display[1];
  const plat::Surface& background = velmora::U.Display[2];
  // Where the seal would stand (220,215) 128 x 128: the faded map shows through.
  for (int y = 215; y < 343; y += 9)
    for (int x = 220; x < 348; x += 9) ASSERT_EQ(frame.at(x, y), background.at(x, y)) << x << "," << y;
  bool credit = false;
  // Any pixel in the strip below the square that differs from the background counts as the credit,
  // and the loops stop at the first one found.
  for (int y = 345; y < 360 && !credit; ++y)
    for (int x = 222; x < 400 && !credit; ++x) credit = frame.at(x, y) != background.at(x, y);
  EXPECT_TRUE(credit) << "the closing credit is drawn";
}

}  // namespace
