// The generals' words in battle: the speech files we ship cover every occasion in every style,
// each line inside its row; a damaged or missing file is named and leaves faces without words;
// the words stand beside the face, on the left for the defender, on the right for the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "battle/speech.h"
#include "draw/drawing.h"
#include "battle/speech_window.h"
#include "draw/ui.h"
#include "dump_fields.h"
#include "game_fixture.h"
#include "scenes/speech_lines.h"
#include "speech_box.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/roster_bounds.h"
#include "state/scenario_load.h"
#include "state/modes.h"

namespace {

using namespace velmora;

constexpr int kKou = 1, kShu = 2;
constexpr int kKouCommander = 10, kShuCommander = 20;
constexpr plat::Pixel kShadow = plat::Rgb(207, 136, 111);

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// The authored data folder, laid out as the game's folder; VELMORA_DATA_DIR points the check at
// another copy while its speech is being written.
std::string DataFolder() {
  const char* other = std::getenv("VELMORA_DATA_DIR");
  return other ? std::string(other) : std::string(VELMORA_TEST_DIR) + "/../data";
}

std::string ShippedFile(std::string_view file) {
  std::string name(file.substr(file.find('\\') + 1));
  return ReadFile(DataFolder() + "/speech/" + name);
}

class Speech : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.ButaiBu[1][kKou] = kKouCommander;
    F.ButaiBu[1][kShu] = kShuCommander;
    F.BuKuchou[kKouCommander] = 4;
    F.BuKuchou[kShuCommander] = 4;
    U.ChipT.Resize(kSpeechW, kSpeechH);
  }
  void TearDown() override {
    Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
    LoadSpeechLines();
    GameFixture::TearDown();
  }
  // The words of `speaker` of `side` for `mode`, written on a black ChipT.
  void Say(int mode, int side, int speaker) {
    F.GameMode = i16(mode);
    F.HanashiteKun = u8(side);
    F.SelBu = u8(speaker);
    U.ChipT.Fill(0);
    BushoSerifu();
  }
};

// The data check: it fails on the files in data/, so a missing style, a line too wide for its
// row, a name no window fills or a row out of place is caught before the game ships.
TEST_F(Speech, TheShippedFilesCoverEveryOccasionWithinTheirRows) {
  std::vector<std::pair<std::string_view, std::string>> files;
  for (std::string_view file : kSpeechFiles) files.emplace_back(file, ShippedFile(file));
  const std::vector<std::string> faults = CheckSpeechFiles(files, Text());
  EXPECT_TRUE(faults.empty()) << Joined(faults);

  // Every line we ship, drawn as the window draws it with the widest names, on both sides:
  // nothing reaches the plate's edge (x 300, or 188 for the defender) or leaves the window.
  Launch().folder = DataFolder() + "/";
  ASSERT_TRUE(LoadSpeechLines().empty());
  F.BuName[7] = F.BuName[8] = "龍龍龍";
  F.KunBu[kKou] = 7;
  F.KunBu[kShu] = 8;
  F.SelTo = 3;
  F.ToshiName[3] = "龍龍龍";
  F.ChikeiName[1] = "龍";
  F.Chikei[kKou] = F.Chikei[kShu] = 1;
  // The names only some occasions know, each the widest too: the castle lord, the skilled
  // general, the duellists, the plan's author and target, the player's lord.
  F.ButaiBu[9][kShu] = F.ButaiBu[5][kKou] = F.ButaiBu[4][kKou] = 7;
  F.ButaiBu[5][kShu] = F.ButaiBu[2][kShu] = 8;
  F.TokugiBu = 7;
  F.IkkiKun1 = kKou;
  F.IkkiKun2 = kShu;
  F.IkkiIchi1 = F.IkkiIchi2 = 5;
  F.KoudouKun = kKou;
  F.AiteKun = kShu;
  F.NeraiIchi[kKou] = 2;
  F.SaiyouNerai = 2;
  F.MyKun = kKou;
  int spoken = 0;
  for (const SpeechModes& m : kSpeechModes)
    for (int mode = m.first; mode <= m.last; ++mode)
      for (int style = 0; style <= 10; ++style) {
        F.BuKuchou[kKouCommander] = F.BuKuchou[kShuCommander] = u8(style);
        for (int side : {kKou, kShu}) {
          Say(mode, side, side == kKou ? kKouCommander : kShuCommander);
          const Box words = Where(kWhite), shadow = Where(kShadow);
          if (words.empty()) continue;
          ++spoken;
          const int edge = side == kShu ? 188 : 300;
          const std::string what = std::to_string(mode) + " " + std::to_string(style);
          EXPECT_LT(std::max(words.x2, shadow.x2), edge) << what;
          EXPECT_GE(words.x1, edge - 160 - 3) << what;
          EXPECT_GE(words.y1, 64) << what;
          EXPECT_LT(shadow.y2, 135) << what;
        }
      }
  EXPECT_GT(spoken, 2 * 500);

  // The words the game has always said, as they stand.
  EXPECT_EQ(SpeechLines(kModeOpeningAttacker, 4), std::vector<std::string>{"必ず、勝利致すのだ！"});
  EXPECT_EQ(SpeechLines(kModeOrderLineBase + 1, 4), std::vector<std::string>{"皆の者､勝利は目前ぞ!"});
  EXPECT_EQ(SpeechLines(kModeTakenPrisoner, 1), std::vector<std::string>{"捕虜になるとは…"});
  EXPECT_EQ(SpeechLines(711, 4, {{"terrain", "森"}}),
            std::vector<std::string>{"得意な森なら陣は崩れん"});
  using Lines = std::vector<std::string>;
  const struct {
    int mode, style;
    Lines lines;
  } quoted[] = {
      {371, 4, {"我が名は、呂布！"}},        {751, 4, {"これで決まりよ！"}},
      {801, 4, {"今夜、夜襲を決行する！"}},  {396, 4, {"殿にお味方致す！"}},
      {841, 4, {"攻め落としてくれん！"}},    {843, 0, {"我らだけで守り抜くぞ"}},
      {845, 4, {"張遼、助けに来たぞ！"}},    {854, 10, {"張遼殿、降伏なされよ"}},
      {856, 0, {"降伏などせぬ！"}},          {921, 4, {"くっ、軍師の餌食か！"}},
      {993, 4, {"状況が変わったか…"}},       {994, 4, {"その手には乗らぬ"}},
      {998, 4, {"計略実行中"}},
      {901, 1, {"今が好機と見まする", "張遼の部隊に", "攻撃を集中しなされ"}},
  };
  for (const auto& q : quoted)
    EXPECT_EQ(SpeechLines(q.mode, q.style,
                          {{"skilled", "呂布"}, {"castle", "張遼"}, {"target", "張遼"}}),
              q.lines)
        << q.mode << " " << q.style;
  // Long first lines that borrow a little room on the left.
  const struct {
    int mode, style;
    const char* first;
  } longFirst[] = {{391, 8, "捕虜は丁重に扱うのだぞ"},
                   {842, 4, "援軍が来れば貴様らなぞ"},
                   {854, 4, "これ以上の戦いは無益ぞ"},
                   {938, 8, "足下には気を付けねばの"}};
  for (const auto& l : longFirst) {
    const Lines lines = SpeechLines(l.mode, l.style);
    ASSERT_FALSE(lines.empty()) << l.mode;
    EXPECT_EQ(lines[0], l.first) << l.mode << " " << l.style;
  }
}

// Files that read well but miss or misplace what the battle needs, one fault at a time.
TEST_F(Speech, TheCheckNamesEachFault) {
  std::vector<std::pair<std::string_view, std::string>> whole;
  for (std::string_view file : kSpeechFiles) {
    std::string text;
    for (const SpeechModes& m : kSpeechModes) {
      if (m.file != file) continue;
      for (int mode = m.first; mode <= m.last; ++mode) {
        if (m.styles == kNobody) continue;
        text += "# occasion\n";
        for (int s = 0; s <= 10; ++s)
          if (m.styles & SpeechStyle(s))
            text += std::to_string(mode) + "\t" + std::to_string(s) + "\tよし\n";
      }
    }
    whole.emplace_back(file, text);
  }
  ASSERT_TRUE(CheckSpeechFiles(whole, Text()).empty()) << Joined(CheckSpeechFiles(whole, Text()));

  struct Case {
    const char* fault;
    int file;             // which of the files, in the order of kSpeechFiles
    std::string add;      // appended to it
    std::string without;  // a row taken out of it
    std::string message;
  } cases[] = {
      {"a style missing", 0, "", "501\t7\tよし\n", "[501 7] is missing"},
      {"an order's style missing", 1, "", "662\t10\tよし\n", "[662 10] is missing"},
      {"an officer's style missing", 2, "", "751\t6\tよし\n", "[751 6] is missing"},
      {"a castle without its lord unanswered", 5, "", "856\t0\tよし\n", "[856 0] is missing"},
      {"a line of 12 full-width characters", 2, "# x\n505\t4\t一二三四五六七八九十一二\n", "",
       "its row holds 163"},
      {"a long second line", 2, "# x\n505\t4\tよし\t一二三四五六七八九十一二\n", "",
       "its row holds 160"},
      // The strategist's window borrows room for its one long line alone.
      {"a strategist's long first line", 6, "# x\n997\t4\t一二三四五六七八九十一二\n", "",
       "its row holds 160"},
      {"a long name", 2, "# x\n505\t4\t{challenger}殿、一二三四五六七八\n", "",
       "pixels wide"},
      {"a name no window fills", 5, "# x\n313\t4\t{rival}め\n", "", "{rival} is no name"},
      {"a name the occasion does not know", 0, "# x\n-15\t0\t{castle}め\n", "",
       "{castle} is not known when mode -15 is spoken"},
      {"an order that does not exist", 1, "# x\n616\t4\tよし\n", "", "no speech has mode 616"},
      {"a mode in another group's file", 5, "# x\n505\t4\tよし\n", "",
       "mode 505 belongs in speech\\skills_duels.txt"},
      {"a row in two files", 1, "# x\n-15\t4\tよし\n", "",
       "[-15 4] stands in speech\\openings.txt too"},
      {"no comment above a mode", 2, "", "# occasion\n505\t5\tよし\n",
       "505 has no comment above it"},
      {"a mode's rows apart", 0, "# x\n501\t0\tよし\n", "", "501 stands apart"},
  };
  for (const Case& c : cases) {
    auto files = whole;
    std::string& text = files[std::size_t(c.file)].second;
    text += c.add;
    if (!c.without.empty()) {
      ASSERT_TRUE(Has(text, c.without)) << c.fault;
      text.erase(text.find(c.without), c.without.size());
    }
    const std::string faults = Joined(CheckSpeechFiles(files, Text()));
    EXPECT_TRUE(Has(faults, c.message)) << c.fault << ":\n" << faults;
  }
}

// The speech files are written for the styles of the generals who may speak each occasion; a
// general of the roster in a style his slot's set lacks would stand in battle without words.
TEST_F(Speech, TheSpeakersStylesHoldEveryStyleOfTheRoster) {
  BushoData roster;
  std::string error;
  ASSERT_TRUE(BushoDataYomikomi(BushoDataFile(10), roster, error)) << error;
  SetBushoData(roster);
  // A civil officer (3) never fights; he speaks only when taken prisoner.
  enum Status { kLord = 1, kOfficer = 2, kGeneral = 4, kStrategist = 5, kMarshal = 6 };
  for (int bu = 1; bu <= kBushoLast; ++bu) {
    const int status = F.BuMibun[bu];
    const unsigned style = SpeechStyle(F.BuKuchou[bu]);
    const std::string who = "general " + std::to_string(bu);
    EXPECT_TRUE(kEveryStyle & style) << who;
    if (status == kLord || status == kGeneral || status == kMarshal) {
      EXPECT_TRUE(kCommanderStyles & style) << who << " may lead an army";
    }
    if (status == kStrategist || status == kMarshal) {
      EXPECT_TRUE(kStrategistStyles & style) << who << " may be its strategist";
    }
    if (status == kOfficer || status == kGeneral) {
      EXPECT_TRUE(kOfficerStyles & style) << who << " may be its officer";
    }
  }
}

TEST_F(Speech, ADamagedFileIsRefusedWithItsLine) {
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "no entries"},
      {"# only a comment\n", "no entries"},
      {"501\t4\tよし\n501\t5", "line 2: a row is a mode, a style and one to three lines"},
      {"501\t4\n", "line 1: a row is a mode"},
      {"501 4 よし\n", "line 1: a row is a mode"},
      {"x\t4\tよし\n", "line 1: \"x\" is no mode"},
      {"501\t11\tよし\n", "line 1: \"11\" is no speech style"},
      {"501\t-4\tよし\n", "is no speech style"},
      {"501\t4\t一\t二\t三\t四\n", "line 1: more than 3 lines"},
      {"501\t4\t一\t\t三\n", "line 1: an empty line between two tabs"},
      {"501\t4\tよし\n501\t4\tまた\n", "line 2: [501 4] stands twice"},
      {"501\t4\tよ\xE3\x81\n", "line 1: not UTF-8"},  // a character cut in half
      {"501\t4\t{lord殿\n", "line 1: a brace"},
  };
  for (const Case& c : cases) {
    AuthoredLineTable table;
    std::string error;
    EXPECT_FALSE(ParseSpeechRows(c.bytes, table, error)) << c.bytes;
    EXPECT_TRUE(Has(error, c.message)) << c.bytes << " gave: " << error;
    EXPECT_TRUE(table.empty());
  }
  // What an editor may add is taken: a byte-order mark, CR LF, trailing spaces and tabs.
  AuthoredLineTable table;
  std::string error;
  ASSERT_TRUE(ParseSpeechRows("\xEF\xBB\xBF# c\r\n-15\t4\tこのままで良いぞ \t\r\n", table, error))
      << error;
  const auto& keep = table[{-15, 4}];
  ASSERT_EQ(keep.size(), 1u);
  EXPECT_EQ(keep[0].text, "このままで良いぞ");
  EXPECT_EQ(keep[0].fileLine, 2);
}

// A game folder with one good file, one cut short and one missing: the two are named, the good
// one speaks, and the window of a silent occasion shows the face alone.
TEST_F(Speech, AFileMissingOrDamagedLeavesItsOccasionsWithoutWords) {
  TestFolder game;
  std::filesystem::create_directory(game / "speech");
  game.Write("speech/openings.txt",
             "# x\n501\t4\t必ず、勝利致すのだ！\t{foe}を討て\n"
             "# x\n-15\t0\t我らだけで進むぞ\n"
             "# x\n500\t4\t命令を\n");
  game.Write("speech/orders.txt", "# x\n601\t4\t皆の者\n601\t5");
  Launch().folder = game.path() + "/";
  const std::string messages = Joined(LoadSpeechLines());
  EXPECT_TRUE(Has(messages, game.path() + "/speech/orders.txt: line 3")) << messages;
  EXPECT_TRUE(Has(messages, game.path() + "/speech/results.txt: ")) << messages;
  EXPECT_FALSE(Has(messages, "openings.txt")) << messages;

  F.BuName[7] = "曹操";
  F.KunBu[kShu] = 7;
  EXPECT_EQ(SpeechLines(kModeOpeningAttacker, 4, {{"foe", "曹操"}}),
            (std::vector<std::string>{"必ず、勝利致すのだ！", "曹操を討て"}));
  EXPECT_TRUE(SpeechLines(kModeOrderLineBase + 1, 4).empty());

  // The whole window of an order whose file is damaged: the face and the plate, no words.
  Launch().folder = std::string(VELMORA_GAME_DIR) + "/";  // the faces are the game's
  F.GameMode = kModeOrderLineBase + 1;
  F.HanashiteKun = kKou;
  F.SelBu = kKouCommander;
  NewMsg();
  EXPECT_TRUE(Where(kShadow, {133, 52, 299, 134}).empty());  // inside the plate

  // A pair with no line is silent; the orders window writes nothing whatever the files hold.
  Say(kModeOpeningAttacker, kKou, kKouCommander);
  EXPECT_FALSE(Where(kShadow).empty());
  F.BuKuchou[kKouCommander] = 5;
  Say(kModeOpeningAttacker, kKou, kKouCommander);
  EXPECT_TRUE(Where(kWhite).empty());
  F.BuKuchou[kKouCommander] = 4;
  Say(kModeBattleOrders, kKou, kKouCommander);
  EXPECT_TRUE(Where(kWhite).empty());

  // An empty slot speaks the occasion's line for nobody; a general speaks his style's only.
  Say(kModeKeepCourse, kKou, 0);
  EXPECT_FALSE(Where(kWhite).empty());
  Say(kModeKeepCourse, kKou, kKouCommander);
  EXPECT_TRUE(Where(kWhite).empty());
}

// The defender's face stands on the right of the window, so his words start at x 28; everyone
// else's start at 140, beside a face on the left. Each row is a shadow one pixel under white.
TEST_F(Speech, TheDefendersWordsStandOnTheLeft) {
  ASSERT_TRUE(LoadSpeechLines().empty());
  for (int side : {kKou, kShu}) {
    Say(kModeDawn, side, side == kKou ? kKouCommander : kShuCommander);
    const Box words = Where(kWhite), shadow = Where(kShadow);
    ASSERT_FALSE(words.empty());
    const int x = side == kShu ? 28 : 140;
    EXPECT_GE(words.x1, x) << side;
    EXPECT_LT(words.x1, x + 4) << side;
    EXPECT_GE(words.y1, 64) << side;
    EXPECT_LT(words.y2, 88) << side;  // one line, on the first row
    EXPECT_EQ(shadow.y2, words.y2 + 1) << side;
  }
}

// The real program on a game folder missing one speech file and with another cut short: it names
// both on the terminal and plays on to the title, never stopping for want of words.
TEST(SpeechProgram, StartsWithoutItsWordsAndSaysWhichAreMissing) {
  GameCopy game;
  std::filesystem::remove(game / "speech/orders.txt");
  game.Write("speech/results.txt", "# x\n301\t4");
  game.Write("script.txt", "wait-input\ndump " + game / "title.json" + "\n");
  const ProgramRun run =
      RunProgram(game.Program(),
                 {"--headless", "--game-dir", game.path(), "--seed", "7", "--script",
                  game / "script.txt"},
                 game / "output.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "speech/orders.txt: cannot open")) << run.output;
  EXPECT_TRUE(Has(run.output, "speech/results.txt: line 2: a row is a mode")) << run.output;
  EXPECT_FALSE(Has(run.output, "openings.txt")) << run.output;
  EXPECT_EQ(Field(ReadFile(game / "title.json"), "GameMode"), kModeTitle) << "the title is up";
}

}  // namespace
