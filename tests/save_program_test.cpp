// Saving and loading as the player does it, clicked through the real program: the options window
// from the date box, a save into the third slot with its question, the game changed and loaded
// back, the title of a fresh run showing the slot and loading it, a damaged slot refused with the
// game unchanged, and a message speed kept in "MS.dat".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "run_program.h"
#include "state/form1.h"
#include "state/form1_fields.h"

namespace {

// The value of a top-level field in a dump, as written (a number or a nested array).
std::string FieldText(const std::string& dump, const std::string& name) {
  const std::string key = "\"" + name + "\":";
  const std::size_t at = dump.find(key);
  if (at == std::string::npos) return "<missing>";
  std::size_t end = at + key.size();
  int depth = 0;
  bool inText = false;
  for (; end < dump.size(); ++end) {
    const char c = dump[end];
    if (inText) {
      if (c == '\\') ++end;
      else if (c == '"') inText = false;
      continue;
    }
    if (c == '"') inText = true;
    else if (c == '[' || c == '{') ++depth;
    else if (c == ']' || c == '}') {
      if (depth == 0) break;
      --depth;
    } else if (c == ',' && depth == 0) break;
  }
  return dump.substr(at + key.size(), end - at - key.size());
}

// The names of the fields the save carries.
std::vector<std::string> SavedFields() {
  std::vector<std::string> names;
  velmora::Form1 form;
  velmora::ForEachField(form, [&](const velmora::FieldInfo& info, const auto&) {
    if (info.saved || std::string(info.name) == "BuChichi") names.push_back(info.name);
  });
  return names;
}

// The speeds of "MS.dat" win over the saved ones at a load: they are compared apart.
void ExpectSameSavedFields(const std::string& a, const std::string& b, const char* what) {
  for (const std::string& name : SavedFields()) {
    if (name == "NaiseiMsgSpeed" || name == "SentouMsgSpeed") continue;
    EXPECT_EQ(FieldText(a, name), FieldText(b, name)) << what << ": " << name;
  }
}

// A dump but for the click itself (the button and the check's answer) and the clock.
std::string Apart(std::string dump) {
  for (const std::string name : {"Kahi", "SelCom", "time"}) {
    const std::size_t at = dump.find("\"" + name + "\":") + name.size() + 3;
    dump.replace(at, FieldText(dump, name).size(), "_");
  }
  return dump;
}

std::filesystem::path ShotsFolder() {
  return std::filesystem::path(VELMORA_GAME_DIR).parent_path() / "shots";
}

ProgramRun RunScript(const GameCopy& game, const std::string& script) {
  game.Write("script.txt", script);
  std::filesystem::create_directories(ShotsFolder());
  return RunProgram(game.Program(),
                    {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                     game / "script.txt", "--shots", ShotsFolder().string()},
                    game / "output.txt");
}

TEST(SaveProgram, ASaveIsLoadedBackFromTheOptionsAndFromTheTitleOfAFreshRun) {
  GameCopy game;
  const auto dump = [&](const std::string& name) { return "dump " + game / name + "\n"; };
  ProgramRun first = RunScript(
      game,
      "wait-input\nclick-com 133\nclick-com 134\nwait-input\n"
      "set BuSingen[*][*] 0\nclick-city 9\nwait-input\nclick-com 17\nwait-input\n" +
          dump("turn.json") +
          "click-com 100\nwait-input\nshot save-options\nclick-com 121\n" + dump("empty.json") +
          "click-com 126\nwait-input\n" + dump("missing.json") +
          "click-com 123\nclick-com 124\nwait-input\nshot save-question\n" +
          dump("question.json") +
          "click-com 17\nwait-input\nshot save-saved\n" + dump("saved.json") +
          "click-com 125\nwait-input\n"
          "set KunKane[1] 4321\nset Nen 9\nset Tsuki 11\nset ZaiyaSuu[4] 0\nset BuFuman[30] 77\n" +
          dump("changed.json") +
          "click-com 100\nwait-input\nclick-com 123\nclick-com 126\nwait-input\n" +
          dump("loaded.json") +
          "click-com 100\nwait-input\nclick-com 104\nclick-com 119\nclick-com 125\nwait-input\n" +
          dump("speeds.json") +
          // The right button answers "no" to the question, then closes the window.
          "click-com 100\nwait-input\nclick-com 124\nrclick 10 10\n" + dump("cancel79.json") +
          "rclick 10 10\n" + dump("cancel81.json"));
  ASSERT_EQ(first.status, 0) << first.output;

  const std::string turn = ReadFile(game / "turn.json");
  ASSERT_EQ(FieldText(turn, "GameMode"), "0");
  ASSERT_EQ(FieldText(turn, "WindowState"), "1000");
  // The first slot has no file: the read error, and the game as it was.
  EXPECT_EQ(FieldText(ReadFile(game / "missing.json"), "Kahi"), "0");
  EXPECT_TRUE(Apart(ReadFile(game / "missing.json")) == Apart(ReadFile(game / "empty.json")));
  const std::string question = ReadFile(game / "question.json");
  EXPECT_EQ(FieldText(question, "GameMode"), "79");
  EXPECT_EQ(FieldText(question, "SaveSlot"), "2");
  const std::string saved = ReadFile(game / "saved.json");
  EXPECT_EQ(FieldText(saved, "GameMode"), "81");
  EXPECT_EQ(FieldText(saved, "SlotKun"), "[0,0," + FieldText(turn, "MyKun") + "]");
  EXPECT_TRUE(std::filesystem::exists(game / "dat2/Data2.dat"));

  const std::string changed = ReadFile(game / "changed.json");
  EXPECT_NE(FieldText(changed, "KunKane"), FieldText(turn, "KunKane"));
  const std::string loaded = ReadFile(game / "loaded.json");
  EXPECT_EQ(FieldText(loaded, "GameMode"), "0");
  EXPECT_EQ(FieldText(loaded, "WindowState"), "1000");
  ExpectSameSavedFields(turn, loaded, "loaded from the options");

  const std::string speeds = ReadFile(game / "speeds.json");
  EXPECT_EQ(FieldText(speeds, "NaiseiMsgSpeed"), "3");
  EXPECT_EQ(FieldText(speeds, "NaiseiWait"), "1400");
  EXPECT_EQ(FieldText(speeds, "SentouMsgSpeed"), "8");
  EXPECT_EQ(FieldText(speeds, "GameMode"), "0");
  EXPECT_EQ(ReadFile(game / "dat/MS.dat"), " 3\r\n 8\r\n");
  EXPECT_EQ(FieldText(ReadFile(game / "cancel79.json"), "GameMode"), "81");
  const std::string closed = ReadFile(game / "cancel81.json");
  EXPECT_EQ(FieldText(closed, "GameMode"), "0");
  EXPECT_EQ(FieldText(closed, "WindowState"), "1000");

  // A damaged first slot: the lord 16, with its total made to agree.
  std::string text = ReadFile(game / "dat2/Data2.dat");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  const int shift = 16 - std::stoi(lines[65]);
  lines[65] = " 16";
  lines[68] = " " + std::to_string(std::stoi(lines[68]) + shift);
  std::string damaged;
  for (const std::string& line : lines) damaged += line + "\r\n";
  game.Write("dat2/Data0.dat", damaged);

  ProgramRun second = RunScript(game,
                          "wait-input\nshot save-title\nclick-com 130\n" + dump("title.json") +
                              "click-com 134\nwait-input\n" + dump("refused.json") +
                              "click-com 132\nclick-com 134\nwait-input\nshot save-title-loaded\n" +
                              dump("title-loaded.json"));
  ASSERT_EQ(second.status, 0) << second.output;
  const std::string title = ReadFile(game / "title.json");
  EXPECT_EQ(FieldText(title, "SlotKun"), "[0,0," + FieldText(turn, "MyKun") + "]");
  std::string refused = ReadFile(game / "refused.json");
  EXPECT_EQ(FieldText(refused, "Kahi"), "0");
  const std::string expected = Apart(title);
  refused = Apart(refused);
  // Compared whole, but told by the first place they part.
  const auto parted =
      std::mismatch(refused.begin(), refused.end(), expected.begin(), expected.end());
  EXPECT_TRUE(refused == expected)
      << "the refused load changed the game near: "
      << refused.substr(std::size_t(std::max<long>(0, parted.first - refused.begin() - 80)), 160);

  const std::string fromTitle = ReadFile(game / "title-loaded.json");
  EXPECT_EQ(FieldText(fromTitle, "GameMode"), "0");
  EXPECT_EQ(FieldText(fromTitle, "WindowState"), "1000");
  ExpectSameSavedFields(turn, fromTitle, "loaded from the title");
  EXPECT_EQ(FieldText(fromTitle, "NaiseiMsgSpeed"), "3");
  EXPECT_EQ(FieldText(fromTitle, "SentouMsgSpeed"), "8");
}

}  // namespace
