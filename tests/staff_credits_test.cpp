// The staff roll's credits kept as data: the file we ship fills every place of the roll once,
// within the width of a line at size 25 and without names to fill; a file with faults keeps
// what the roll can use and says what is wrong; a missing or unreadable one leaves the roll its
// headings alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "run_program.h"
#include "scenes/staff_credits.h"
#include "screens/staff_roll.h"
#include "state/launch.h"

namespace {

using velmora::AuthoredLineTable;

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

std::string ShippedFile() {
  return ReadFile(std::string(VELMORA_TEST_DIR) + "/../data/text/staff_roll.txt");
}

// The data check: it fails on the file in data/, so a place left unfilled, a line too long for
// the roll or a name to fill is caught before the game ships.
TEST(StaffCredits, TheShippedFileFillsEveryPlaceOfTheRoll) {
  AuthoredLineTable table;
  std::string error;
  ASSERT_TRUE(velmora::ParseAuthoredLines(ShippedFile(), table, error, 255)) << error;
  const std::vector<std::string> faults = velmora::CheckStaffCredits(table);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
  int places = 0;
  for (int e = 0; e < 256; ++e) places += velmora::IsCreditEntry(e);
  EXPECT_EQ(places, 17 + 4 + 1) << "a name a heading, two works by title and author, one credit";
}

// A file that parses but gets the roll wrong, one fault at a time.
TEST(StaffCredits, TheCheckNamesEachFault) {
  AuthoredLineTable whole;
  for (int e = 0; e < 256; ++e)
    if (velmora::IsCreditEntry(e)) whole[{e, e == velmora::kClosingCreditEntry ? 0 : 8}] = {{"名", 1}};
  ASSERT_TRUE(velmora::CheckStaffCredits(whole).empty()) << Joined(velmora::CheckStaffCredits(whole));

  struct Case {
    const char* fault;
    std::pair<int, int> key;
    std::vector<std::string> lines;  // none: the entry removed
    std::string message;
  } cases[] = {
      {"a name missing", {23, 8}, {}, "entry 23 is missing"},
      {"a reference work missing", {54, 8}, {}, "entry 54 is missing"},
      {"the credit missing", {58, 0}, {}, "entry 58 is missing"},
      {"a line for a heading", {16, 0}, {"企画"}, "[16 0]: the roll takes no line at 16"},
      {"a line for an empty place", {51, 0}, {"名"}, "the roll takes no line at 51"},
      {"a line past the roll", {59, 0}, {"名"}, "the roll takes no line at 59"},
      {"a place named twice", {17, 9}, {"名"}, "entry 17 stands more than once"},
      {"two lines", {19, 8}, {"名", "名"}, "[19 8] has 2 lines"},
      {"17 full-width characters", {21, 8}, {"一二三四五六七八九十一二三四五六七"},
       "wider than 16"},
      {"a credit of 46", {58, 0}, {std::string(92, 'a') + "a"}, "wider than 45"},
      {"a credit moved", {58, 4}, {"名"}, "its correction is 0"},
      {"a name to fill", {25, 8}, {"{lord}"}, "{lord}: the roll fills no names"},
  };
  for (const Case& c : cases) {
    AuthoredLineTable damaged = whole;
    if (c.key.first == velmora::kClosingCreditEntry && c.key.second != 0) damaged.erase({58, 0});
    if (c.lines.empty()) {
      damaged.erase(c.key);
    } else {
      auto& lines = damaged[c.key];
      lines.clear();
      for (const std::string& l : c.lines) lines.push_back({l, 12});
    }
    const std::string faults = Joined(velmora::CheckStaffCredits(damaged));
    EXPECT_TRUE(Has(faults, c.message)) << c.fault << ":\n" << faults;
  }

  // Half-width characters count half: 32 of them fill a line exactly, as 90 fill the credit.
  AuthoredLineTable narrow = whole;
  narrow[{27, 8}] = {{std::string(32, 'a'), 3}};
  narrow[{58, 0}] = {{std::string(90, 'a'), 3}};
  EXPECT_TRUE(velmora::CheckStaffCredits(narrow).empty())
      << Joined(velmora::CheckStaffCredits(narrow));
}

// The game plays on without its credits: the roll keeps what the file gives for its places.
TEST(StaffCredits, AFaultyFileKeepsWhatTheRollCanShow) {
  TestFolder game;
  std::filesystem::create_directory(game / "text");
  velmora::Launch().folder = game.path() + "/";
  std::string error;

  game.Write("text/staff_roll.txt", "[17 15]\n早瀬 湊\n\n[16 0]\n企画\n\n[58 0]\n製作\n");
  EXPECT_FALSE(velmora::LoadStaffCredits(error));
  EXPECT_TRUE(Has(error, game.path() + "/text/staff_roll.txt: entries 19, 21, ")) << error;
  EXPECT_TRUE(Has(error, ", 54, 55 are missing")) << error;
  EXPECT_TRUE(Has(error, "the roll takes no line at 16")) << error;
  ASSERT_NE(velmora::FindStaffCredit(17), nullptr);
  EXPECT_EQ(velmora::FindStaffCredit(17)->text, "早瀬 湊");
  EXPECT_EQ(velmora::FindStaffCredit(17)->c, 15);
  EXPECT_EQ(velmora::FindStaffCredit(19), nullptr);
  // A heading stays the roll's own, whatever the file says of its place.
  EXPECT_EQ(velmora::RollAt(16).text, "…◆…　企画　…◆…");
  EXPECT_EQ(velmora::RollAt(17).text, "早瀬 湊");
  EXPECT_EQ(velmora::RollAt(19).text, "");

  // A file that cannot be read as a whole gives nothing, and says where it broke.
  game.Write("text/staff_roll.txt", "[17 15]\n早瀬 湊\n[19 256]\n柊\n");
  EXPECT_FALSE(velmora::LoadStaffCredits(error));
  EXPECT_TRUE(Has(error, "/text/staff_roll.txt: line 3: \"[19 256]\" is no key")) << error;
  EXPECT_EQ(velmora::FindStaffCredit(17), nullptr);
  EXPECT_EQ(velmora::RollAt(18).text, "…◆…　メインプログラム　…◆…");

  std::filesystem::remove(game / "text/staff_roll.txt");
  EXPECT_FALSE(velmora::LoadStaffCredits(error));
  EXPECT_TRUE(Has(error, "/text/staff_roll.txt: cannot open")) << error;
  EXPECT_EQ(velmora::FindStaffCredit(velmora::kClosingCreditEntry), nullptr);

  velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  ASSERT_TRUE(velmora::LoadStaffCredits(error)) << error;
  EXPECT_NE(velmora::FindStaffCredit(velmora::kClosingCreditEntry), nullptr);
}

}  // namespace
