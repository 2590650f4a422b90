// The save files: a game saved and loaded comes back field for field; an edited, damaged or cut
// file is refused; the write never leaves half a file; the slot summaries and "MS.dat" take only
// what is whole and in range.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scenario_copy.h"
#include "state/launch.h"
#include "test_folder.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/form1_fields.h"
#include "state/new_game.h"
#include "state/save_file.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {

// The names of the fields in which two states differ, for a failure's message.
std::string Differences(const Form1& a, const Form1& b) {
  std::vector<const void*> members;
  ForEachField(a, [&](const FieldInfo&, const auto& member) { members.push_back(&member); });
  std::string names;
  std::size_t i = 0;
  ForEachField(b, [&](const FieldInfo& info, const auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if (!(*static_cast<const Member*>(members[i++]) == member))
      names += std::string(" ") + info.name;
  });
  return names;
}

// Spoils every element of a field that no index 0 names (entity 0 is "none" and no file carries
// it), so that a load must write each of them back.
template <typename T>
void Spoil(T& value, bool atZero) {
  if (!atZero) value = T(value ^ T(0x5A));
}
template <typename T, std::size_t N>
void Spoil(std::array<T, N>& values, bool atZero) {
  for (std::size_t i = 0; i < N; ++i) Spoil(values[i], atZero || i == 0);
}

// A game some months in: the opening, with the month's order drawn, an alliance, a fallen lord's
// fortune spent and a few lists changed.
class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Form1{};
    std::string error;
    ASSERT_TRUE(SetUpNewGame(error)) << error;
    RecountAfterNewGame();
    F.MyKun = 4;
    F.Nen = 12;
    F.Tsuki = 7;
    F.TurnSuu = kKunLast;
    for (int k = 1; k <= kKunLast; ++k) F.TurnJun[k] = u8(kKunLast + 1 - k);
    F.TurnNo = 3;
    F.NowKun = F.TurnJun[3];
    F.Doumei[2][5] = F.Doumei[5][2] = 1;
    F.DoumeiKikan[2][5] = F.DoumeiKikan[5][2] = 36;
    F.KunKane[4] = 123456;
    F.KunNaisei[2][4] = 3;
    F.NaiseiMsgSpeed = 3;
    F.SentouMsgSpeed = 8;
    F.BuChichi[187] = 7;
  }

  // The state a load must leave: `F` with the fields no save carries spoiled, then loaded.
  LoadResult LoadInto(Form1& staged, int slot = 1) {
    std::string error;
    const LoadResult result = StageSave(slot, staged, error);
    last_error = error;
    return result;
  }

  // The values of slot 1, one per entry.
  std::vector<std::string> Values() const { return copy.Values("dat2/Data1.dat"); }
  void WriteValues(const std::vector<std::string>& v) const {
    copy.WriteValues("dat2/Data1.dat", v, "\r\n");
  }
  // Where the lists after the lord records begin, and the alliances after them.
  std::size_t FirstListValue() const { return 472; }
  std::size_t FirstAllianceValue() const {
    std::size_t n = FirstListValue();
    for (int k = 1; k <= kKunLast; ++k) n += F.KunBushoSuu[k];
    return n + 75;
  }

  ScenarioCopy copy;
  std::string last_error;
};

TEST_F(SaveFile, ARoundTripGivesBackEverySavedFieldInMonthsOneAndTwelve) {
  for (const int month : {1, 12}) {
    for (const int year : {1, 71}) {
      F.Tsuki = u8(month);
      F.Nen = u8(year);
      ASSERT_TRUE(WriteSave(1, F));
      const Form1 original = F;
      // Every saved value spoiled in the copy the load starts from.
      auto staged = std::make_unique<Form1>(F);
      ForEachField(*staged, [](const FieldInfo& info, auto& member) {
        using Element = typename FieldType<std::remove_cvref_t<decltype(member)>>::Element;
        if constexpr (std::is_arithmetic_v<Element>)
          if (info.saved) Spoil(member, false);
      });
      staged->BuChichi[187] = 1;
      // A lord who fell earlier in the run lost his personality; the load gives it back.
      staged->KunSeikaku.fill(0);
      ASSERT_EQ(LoadInto(*staged), LoadResult::Loaded) << last_error;
      EXPECT_TRUE(*staged == original)
          << "month " << month << ", year " << year << ":" << Differences(*staged, original);
    }
  }
}

TEST_F(SaveFile, EveryFieldTheListMarksSavedIsInTheFileAndNoOther) {
  // Each saved value is told apart by writing the file from a state in which it alone differs.
  const std::string plain = SaveText(F);
  const Form1 original = F;
  ForEachField(F, [&](const FieldInfo& info, auto& member) {
    using Member = std::remove_reference_t<decltype(member)>;
    if constexpr (!std::is_same_v<typename FieldType<Member>::Element, std::string>) {
      unsigned char* bytes = reinterpret_cast<unsigned char*>(&member);
      bool inFile = false;
      // One element changed at a time across the whole member: any that shows in the file.
      using Element = typename FieldType<Member>::Element;
      for (std::size_t at = 0; at < sizeof member && !inFile; at += sizeof(Element)) {
        Element& e = *reinterpret_cast<Element*>(bytes + at);
        const Element before = e;
        e = Element(before ^ Element(1));
        inFile = SaveText(F) != plain;
        e = before;
      }
      const bool carried = info.saved || std::string(info.name) == "BuChichi";
      EXPECT_EQ(inFile, carried) << info.name;
    }
  });
  EXPECT_TRUE(F == original);
}

TEST_F(SaveFile, AChangedCoveredValueIsRefusedAndAnUncoveredOneAccepted) {
  ASSERT_TRUE(WriteSave(1, F));
  const std::vector<std::string> saved = Values();
  const std::size_t n = saved.size();
  const struct {
    const char* what;
    std::size_t position;
    bool accepted;
  } cases[] = {
      {"a city's flag", 2, false},
      {"a total", 23, false},
      {"a message speed", 44, false},
      {"the number of turns", 63, false},
      {"an entry of the order of turns", 75, false},
      {"a policy level", 90, false},
      {"a city's wall", 150, false},
      {"a lord's gold", 235, false},
      {"a lord's general in his list", FirstListValue() + 1, false},
      {"a lord's troops", FirstAllianceValue() - 3, false},
      {"a general's discontent", n - 10, false},
      {"an alliance's months", FirstAllianceValue() + 1, true},
      {"general 187's father", n - 609, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> values = saved;
    values.at(c.position - 1) = std::to_string(std::stoll(values[c.position - 1]) + 1);
    WriteValues(values);
    auto staged = std::make_unique<Form1>(F);
    const LoadResult result = LoadInto(*staged);
    EXPECT_EQ(result, c.accepted ? LoadResult::Loaded : LoadResult::Damaged)
        << c.what << ": " << last_error;
  }
}

TEST_F(SaveFile, ValuesPastTheirBoundsOrRangesAreRefusedWhateverTheTotals) {
  struct Case {
    const char* what;
    void (*spoil)(Form1&);
  };
  const Case cases[] = {
      {"a free generals' count past 50", [](Form1& f) { f.ZaiyaSuu[3] = 51; }},
      {"a negative count of children", [](Form1& f) { f.KobushoSuu = -1; }},
      {"waiting generals past 200", [](Form1& f) { f.TaikiSuu = 201; }},
      {"a lord's generals past 200", [](Form1& f) { f.KunBushoSuu[6] = 201; }},
      {"the player's lord 16", [](Form1& f) { f.MyKun = 16; }},
      {"month 13", [](Form1& f) { f.Tsuki = 13; }},
      {"month 0", [](Form1& f) { f.Tsuki = 0; }},
      {"a live lord without a city", [](Form1& f) { f.KunToshiSuu[7] = 0; }},
      {"a city's owner 16", [](Form1& f) { f.ToshiKun[5] = 16; }},
      {"a general 204 in a lord's list", [](Form1& f) { f.KunBusho[1][3] = 204; }},
      {"a general 0 among the free", [](Form1& f) { f.Zaiya[1][F.KunHonkyo[1]] = 0; }},
      {"a capital 22", [](Form1& f) { f.KunHonkyo[2] = 22; }},
      {"a lord's total past 32 bits",
       [](Form1& f) { f.KunKane[2] = f.KunKibo[2] = f.KunKougekiHei[2] = 2'000'000'000; }},
  };
  for (const Case& c : cases) {
    Form1 crafted = F;
    c.spoil(crafted);
    const std::string text = SaveText(crafted);
    copy.Write("dat2/Data1.dat", text);
    auto staged = std::make_unique<Form1>(F);
    EXPECT_EQ(LoadInto(*staged), LoadResult::Damaged) << c.what;
    EXPECT_FALSE(last_error.empty()) << c.what;
  }
  // A value too wide for its field: 300 for a city's flag, 70000 for a wall.
  for (const auto& [position, value] : {std::pair{2, "300"}, {150, "70000"}, {2, "-1"}}) {
    ASSERT_TRUE(WriteSave(1, F));
    copy.SetValue("dat2/Data1.dat", std::size_t(position), value);
    auto staged = std::make_unique<Form1>(F);
    EXPECT_EQ(LoadInto(*staged), LoadResult::Damaged) << position << " = " << value;
  }
}

TEST_F(SaveFile, AFileCutShortOrMissingIsRefused) {
  ASSERT_TRUE(WriteSave(1, F));
  std::vector<std::string> values = Values();
  for (const std::size_t keep : {std::size_t(1), std::size_t(100), values.size() - 1}) {
    WriteValues(std::vector<std::string>(values.begin(), values.begin() + long(keep)));
    auto staged = std::make_unique<Form1>(F);
    EXPECT_EQ(LoadInto(*staged), LoadResult::Damaged) << keep << " values";
  }
  WriteValues({});
  auto empty = std::make_unique<Form1>(F);
  EXPECT_EQ(LoadInto(*empty), LoadResult::NoGeneralData) << "an empty file";
  auto staged = std::make_unique<Form1>(F);
  EXPECT_EQ(LoadInto(*staged, 2), LoadResult::NoGeneralData);
  EXPECT_NE(last_error.find("Data2.dat"), std::string::npos) << last_error;
}

TEST_F(SaveFile, TheScenarioCodePicksTheGeneralDataAndTheCityNames) {
  std::filesystem::copy_file(copy / "dat2/BS1.dat", copy / "dat2/BS9.dat");
  F.ShinarioNo = 90;
  ASSERT_TRUE(WriteSave(1, F));
  std::vector<std::string> names;
  std::string error;
  ASSERT_TRUE(ReadTextResource(103, kToshiLast, names, error)) << error;
  auto staged = std::make_unique<Form1>(F);
  ASSERT_EQ(LoadInto(*staged), LoadResult::Loaded) << last_error;
  EXPECT_EQ(staged->ShinarioNo, 90);
  for (int t = 1; t <= kToshiLast; ++t) EXPECT_EQ(staged->ToshiName[t], names[std::size_t(t)]);

  // Scenario 60 has no general data here: the read error, as for a missing file.
  F.ShinarioNo = 60;
  ASSERT_TRUE(WriteSave(1, F));
  EXPECT_EQ(LoadInto(*staged), LoadResult::NoGeneralData);

  // A file without a code starts with its first city's flag and is the standard scenario.
  F.ShinarioNo = 10;
  ASSERT_TRUE(WriteSave(1, F));
  std::vector<std::string> values = Values();
  values.erase(values.begin());
  WriteValues(values);
  staged = std::make_unique<Form1>(F);
  ASSERT_EQ(LoadInto(*staged), LoadResult::Loaded) << last_error;
  EXPECT_TRUE(*staged == F);

  // Any other first value names no scenario: the read error.
  values.insert(values.begin(), "20");
  WriteValues(values);
  EXPECT_EQ(LoadInto(*staged), LoadResult::NoGeneralData);
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileByteForByte) {
  F.KunKane[4] = 1;
  ASSERT_TRUE(WriteSave(1, F));
  const std::string old = copy.Read("dat2/Data1.dat");
  F.KunKane[4] = 999999;
  // A full disk: no file may grow past 100 bytes, so the new one is cut off mid-write.
  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &before);
  rlimit limit{}, held{};
  getrlimit(RLIMIT_FSIZE, &held);
  limit = held;
  limit.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &limit);
  const bool written = WriteSave(1, F);
  setrlimit(RLIMIT_FSIZE, &held);
  sigaction(SIGXFSZ, &before, nullptr);

  EXPECT_FALSE(written);
  EXPECT_EQ(copy.Read("dat2/Data1.dat"), old);
  for (const auto& entry : std::filesystem::directory_iterator(copy / "dat2"))
    EXPECT_EQ(entry.path().filename().string().find("Data1.dat."), std::string::npos)
        << "a temporary file was left: " << entry.path();
}

TEST_F(SaveFile, ASlotSummaryIsTakenWholeAndInRangeOrNotAtAll) {
  ASSERT_TRUE(WriteSave(1, F));
  SearchSaveFile(1);
  EXPECT_EQ(F.SlotKun[1], 4);
  EXPECT_EQ(F.SlotNen[1], 12);
  EXPECT_EQ(F.SlotTsuki[1], 7);
  for (int k = 1; k <= kKunLast; ++k) EXPECT_EQ(F.SlotKunBu[k][1], F.KunBu[k]);
  const Form1 shown = F;

  const std::vector<std::string> saved = Values();
  struct Case {
    const char* what;
    std::size_t position;
    const char* value;
  };
  const Case cases[] = {
      {"the player's lord 16", 66, "16"},
      {"the player's lord 0", 66, "0"},
      {"month 13", 64, "26"},
      {"a year not of the disguise", 67, "37"},
      {"a lord's general 300", 232 + 16 * 5, "300"},
      {"a lord's general -1", 232, "-1"},
      {"no number", 10, "x"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> values = saved;
    values.at(c.position - 1) = c.value;
    WriteValues(values);
    SearchSaveFile(1);
    EXPECT_TRUE(F == shown) << c.what;
  }
  for (const std::size_t keep : {std::size_t(0), std::size_t(65), std::size_t(400)}) {
    WriteValues(std::vector<std::string>(saved.begin(), saved.begin() + long(keep)));
    SearchSaveFile(1);
    EXPECT_TRUE(F == shown) << keep << " values";
  }
  // The summary needs only the lord records: a file damaged after them still shows.
  WriteValues(std::vector<std::string>(saved.begin(), saved.begin() + 600));
  F.SlotKun[1] = 0;
  SearchSaveFile(1);
  EXPECT_EQ(F.SlotKun[1], 4);
  // A missing file leaves the slot as it was.
  SearchSaveFile(2);
  EXPECT_EQ(F.SlotKun[2], 0);
}

TEST_F(SaveFile, TheMessageSpeedsFileMissingShortOrOutOfRange) {
  const struct {
    const char* what;
    const char* text;  // nullptr: no file
    int naisei, sentou;
  } cases[] = {
      {"missing", nullptr, 3, 8},
      {"short", " 5\r\n", 3, 8},
      {"empty", "", 3, 8},
      {"too large", " 99\r\n 99\r\n", 9, 9},
      {"negative", "-4\r\n 2\r\n", 0, 2},
      {"whole", " 1\r\n 6\r\n", 1, 6},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(copy / "dat/MS.dat");
    if (c.text != nullptr) copy.Write("dat/MS.dat", c.text);
    F.NaiseiMsgSpeed = 3;
    F.SentouMsgSpeed = 8;
    MsgSpeedYomikomi();
    EXPECT_EQ(F.NaiseiMsgSpeed, c.naisei) << c.what;
    EXPECT_EQ(F.SentouMsgSpeed, c.sentou) << c.what;
    EXPECT_EQ(F.NaiseiWait, 800 + 200 * c.naisei) << c.what;
  }
  F.NaiseiMsgSpeed = 3;
  F.SentouMsgSpeed = 0;
  ASSERT_TRUE(WriteMsgSpeeds());
  EXPECT_EQ(copy.Values("dat/MS.dat"), (std::vector<std::string>{"3", "0"}));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(PlayerFiles, LiveInTheUsersDataFolderWhenTheGamesCannotBeWritten) {
  TestFolder game, home;
  const std::string held = Launch().folder;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string heldXdg = xdg != nullptr ? xdg : "";
  // A game folder without its dat2 folder stands for one that cannot be written.
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  Launch().folder = game.path() + "/";
  EXPECT_EQ(SaveFilePath(1), home.path() + "/velmora/dat2/Data1.dat");
  EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/velmora/dat2"));

  std::filesystem::create_directories(game / "dat");
  std::filesystem::create_directories(game / "dat2");
  // The same folder spelt anew is looked at anew.
  Launch().folder = game.path() + "//";
  EXPECT_EQ(SaveFilePath(0), game.path() + "//dat2/Data0.dat");

  Launch().folder = held;
  if (xdg != nullptr) setenv("XDG_DATA_HOME", heldXdg.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace velmora
