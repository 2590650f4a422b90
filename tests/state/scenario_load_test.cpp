// Reading the scenario into the game: the terrain table, the number files in any layout, the
// damaged files that must stop a new game with the file named, the preferences that must not,
// and the name texts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "scenario_copy.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {

class ScenarioLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Form1{};
    Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  }
};

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// ---- Terrain ----

TEST_F(ScenarioLoad, TerrainDigitsFillThePoolWithNineAsTen) {
  const struct {
    int city;
    std::array<int, 6> pool;  // kinds 0..5
  } cases[] = {
      {16, {0, 0, 0, 10, 0, 0}},  // 00900: all river
      {1, {0, 0, 10, 0, 0, 0}},   // 09000
      {4, {0, 10, 0, 0, 0, 0}},   // 90000
      {8, {0, 4, 3, 0, 3, 0}},    // 43030
      {10, {0, 0, 5, 0, 5, 0}},   // 05050
      {20, {0, 2, 8, 0, 0, 0}},   // 28000
  };
  for (const auto& c : cases) {
    F.ChikeiSuu[0][c.city] = 7;  // a stale value must not survive
    ChikeiYomikomi(c.city);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(F.ChikeiSuu[k][c.city], c.pool[k]) << c.city << " " << k;
  }
  // Ten tiles in every city: the battle draws tiles of kinds 1..4 from it until it finds one.
  for (int city = 1; city <= kToshiLast; ++city) {
    ChikeiYomikomi(city);
    int tiles = 0;
    for (int k = 1; k <= 5; ++k) tiles += F.ChikeiSuu[k][city];
    EXPECT_EQ(tiles, 10) << "city " << city;
  }
}

TEST_F(ScenarioLoad, AWarReturnsTheCityToItsOpeningTerrain) {
  ChikeiYomikomi(16);
  F.ChikeiSuu[3][16] -= 2;
  F.ChikeiSuu[1][16] += 1;
  ChikeiYomikomi(16);
  EXPECT_EQ(F.ChikeiSuu[3][16], 10);
  EXPECT_EQ(F.ChikeiSuu[1][16], 0);
}

// ---- Layout of the number files ----

// Everything LoadShokiData puts into the state from the number files.
std::string Tables() {
  std::string s;
  auto add = [&](const auto& v) { s += std::to_string(v) + ","; };
  for (int g = 1; g <= kBushoLast; ++g) {
    for (auto v : {F.BuMibun[g], i32(F.BuGunshi[g]), i32(F.BuShogun[g]), i32(F.BuSeisai[g]),
                   i32(F.BuBuyuu[g]), i32(F.BuJintoku[g]), i32(F.BuShusshin[g]),
                   i32(F.BuChichi[g]), i32(F.BuFumanGen[g]), i32(F.BuKuchou[g]),
                   i32(F.BuSekkyoku[g]), i32(F.BuYobi[g]), i32(F.BuSenpou[g]),
                   i32(F.BuHeishu[g]), i32(F.BuTokugi[g]), i32(F.BuToujou[g]),
                   i32(F.BuTousou[g]), i32(F.BuKousaku[g])})
      add(v);
    for (int slot = 1; slot <= 20; ++slot) add(F.BuSingen[slot][g]), add(F.BuKeiryaku[slot][g]);
  }
  for (const auto& row : F.ZeiRitsu) for (auto v : row) add(v);
  for (const auto& row : F.ToshiKyoriHyou) for (auto v : row) add(v);
  for (const auto& row : F.SeikakuSenryaku) for (auto v : row) add(v);
  for (const auto& row : F.KougekiHyou) for (auto v : row) add(v);
  for (const auto& a : F.JinkeiAlgo1) for (const auto& b : a) for (auto v : b) add(v);
  for (const auto& a : F.JinkeiAlgo2) for (const auto& b : a) for (auto v : b) add(v);
  add(F.NaiseiMsgSpeed), add(F.SentouMsgSpeed);
  return s;
}

const char* const kNumberFiles[] = {"dat2/BS1.dat", "dat/ZI.dat", "dat/SG.dat", "dat/NS.dat",
                                    "dat/YS2.dat",  "dat/YS1.dat", "dat/ST.dat", "dat/SK.dat",
                                    "dat/KR.dat",   "dat/MS.dat"};

TEST_F(ScenarioLoad, OneLineAndOneValuePerLineGiveTheSameTables) {
  std::string error;
  ASSERT_TRUE(LoadShokiData(error)) << error;
  const std::string shipped = Tables();

  for (const char* separator : {",", "\r\n", "\n"}) {
    ScenarioCopy copy;
    for (const char* file : kNumberFiles) copy.WriteValues(file, copy.Values(file), separator);
    F = Form1{};
    ASSERT_TRUE(LoadShokiData(error)) << error;
    EXPECT_EQ(Tables(), shipped) << "separator " << int(separator[0]);
  }
}

TEST_F(ScenarioLoad, TablesLandAtTheIndexesTheirFilesGive) {
  ScenarioCopy copy;
  // Mark the first and last value of a few files, and one in the middle that fixes the order
  // of the indexes (first index fastest).
  copy.SetValue("dat/ZI.dat", 2, "77");       // ZeiRitsu(city 2, capital 1)
  copy.SetValue("dat/KR.dat", 21 * 20 + 1, "55");  // ToshiKyoriHyou(city 1, capital 21)
  copy.SetValue("dat/NS.dat", 15 + 3, "4");   // SeikakuSenryaku(draw 3, type 2)
  copy.SetValue("dat/ST.dat", 8 * 5 + 2, "7");  // KougekiHyou(priority 2, type 6)
  copy.SetValue("dat/YS1.dat", 60 * 16 + 10 * 5 + 9 + 1, "62");  // JinkeiAlgo1(10, 6, 17)
  copy.SetValue("dat/YS2.dat", 60 + 10 + 1, "3");  // JinkeiAlgo2(1, 2, 2)
  copy.SetValue("dat/SG.dat", 20 * 202 + 20, "43");  // BuSingen(slot 20, general 203)
  copy.SetValue("dat/SK.dat", 20 + 1, "19");  // BuKeiryaku(slot 1, general 2)
  copy.SetValue("dat2/BS1.dat", 18 * 4 + 5, "6");  // BuBuyuu of general 5
  std::string error;
  ASSERT_TRUE(LoadShokiData(error)) << error;
  EXPECT_EQ(F.ZeiRitsu[2][1], 77);
  EXPECT_EQ(F.ToshiKyoriHyou[1][21], 55);
  EXPECT_EQ(F.SeikakuSenryaku[3][2], 4);
  EXPECT_EQ(F.KougekiHyou[2][6], 7);
  EXPECT_EQ(F.JinkeiAlgo1[10][6][17], 62);
  EXPECT_EQ(F.JinkeiAlgo2[1][2][2], 3);
  EXPECT_EQ(F.BuSingen[20][203], 43);
  EXPECT_EQ(F.BuKeiryaku[1][2], 19);
  EXPECT_EQ(F.BuBuyuu[5], 6);
}

// ---- Damaged files stop a new game with the file named ----

TEST_F(ScenarioLoad, ADamagedFileFailsNamingTheFileAndTheFault) {
  struct Damage {
    const char* file;
    std::size_t position;  // 0: cut the file to `value` values instead
    const char* value;
    const char* fault;
  };
  const Damage cases[] = {
      {"dat2/BS1.dat", 0, "3000", "3000 of 3654 values"},
      {"dat2/BS1.dat", 40, "4x", "value 40 is not a whole number"},
      {"dat2/BS1.dat", 18 * 4 + 7, "22", "outside 1..21 (general 5, BuShusshin)"},
      {"dat2/BS1.dat", 18 * 9 + 17, "300", "outside 0..255 (general 10, BuTousou)"},
      {"dat2/BS1.dat", 1, "0", "outside 1..6 (general 1, BuMibun)"},
      {"dat2/BS1.dat", 18 * 99 + 16, "40000", "(general 100, BuToujou)"},
      {"dat2/BS1.dat", 18 + 13, "7", "(general 2, BuSenpou)"},
      {"dat/ZI.dat", 0, "440", "440 of 441 values"},
      {"dat/ZI.dat", 5, "101", "value 5 is 101, outside 0..100"},
      {"dat/SG.dat", 9, "44", "value 9 is 44, outside 0..43"},
      {"dat/NS.dat", 75, "0", "value 75 is 0, outside 1..5"},
      {"dat/YS2.dat", 1, "256", "outside 0..255"},
      {"dat/YS1.dat", 1020, "71", "value 1020 is 71, outside 0..70"},
      {"dat/ST.dat", 3, "9", "outside 0..8"},
      {"dat/SK.dat", 4060, "20", "value 4060 is 20, outside 0..19"},
      {"dat/KR.dat", 2, "-1", "value 2 is -1"},
      {"dat/KR.dat", 0, "0", "0 of 441 values"},
  };
  for (const Damage& d : cases) {
    ScenarioCopy copy;
    if (d.position == 0) {
      std::vector<std::string> values = copy.Values(d.file);
      values.resize(std::stoul(d.value));
      copy.WriteValues(d.file, values, "\r\n");
    } else {
      copy.SetValue(d.file, d.position, d.value);
    }
    F = Form1{};
    std::string error;
    EXPECT_FALSE(LoadShokiData(error)) << d.file << " " << d.fault;
    EXPECT_TRUE(Has(error, copy / d.file)) << error;
    EXPECT_TRUE(Has(error, d.fault)) << error;
  }
}

TEST_F(ScenarioLoad, AMissingFileFailsNamingIt) {
  for (const char* file : {"dat2/BS1.dat", "dat/ZI.dat", "dat/SG.dat", "dat/NS.dat",
                           "dat/YS2.dat", "dat/YS1.dat", "dat/ST.dat", "dat/SK.dat",
                           "dat/KR.dat", "dat/text101.txt"}) {
    ScenarioCopy copy;
    std::filesystem::remove(copy / file);
    F = Form1{};
    std::string error;
    EXPECT_FALSE(LoadShokiData(error)) << file;
    EXPECT_TRUE(Has(error, copy / file)) << error;
  }
}

// A folder, a pipe, a huge file or an endless device where a scenario file should be: refused
// unread, with the file and the reason named, never a hang or the whole of it in memory.
TEST_F(ScenarioLoad, WhatIsNoFileIsRefusedUnread) {
  for (const char* file : {"dat2/BS1.dat", "dat/ZI.dat", "dat/KR.dat", "dat/text101.txt"}) {
    for (const auto& stand : TestFolder::kStands) {
      ScenarioCopy copy;
      copy.Put(file, stand.stand);
      F = Form1{};
      std::string error;
      EXPECT_FALSE(LoadShokiData(error)) << file << " " << stand.reason;
      EXPECT_TRUE(Has(error, copy / file)) << error;
      EXPECT_TRUE(Has(error, stand.reason)) << error;
    }
  }
  // The preferences keep the speeds held, as for any preferences file that cannot be read.
  for (const auto& stand : TestFolder::kStands) {
    ScenarioCopy copy;
    copy.Put("dat/MS.dat", stand.stand);
    F.NaiseiMsgSpeed = 3;
    std::string error;
    EXPECT_TRUE(LoadShokiData(error)) << stand.reason << ": " << error;
    EXPECT_EQ(F.NaiseiMsgSpeed, 3) << stand.reason;
  }
}

TEST_F(ScenarioLoad, AFailedGeneralReadLeavesTheGameAsItWas) {
  std::string error;
  ASSERT_TRUE(LoadShokiData(error)) << error;
  const std::string before = Tables();
  ScenarioCopy copy;
  copy.SetValue("dat2/BS1.dat", 18 * 202 + 16, "99999");
  BushoData staging;
  EXPECT_FALSE(BushoDataYomikomi(BushoDataFile(10), staging, error));
  EXPECT_EQ(Tables(), before);

  // A good read goes into the staging copy only, until it is installed.
  copy.SetValue("dat2/BS1.dat", 18 * 202 + 16, "12");
  ASSERT_TRUE(BushoDataYomikomi(BushoDataFile(10), staging, error)) << error;
  EXPECT_EQ(staging.BuToujou[203], 12);
  EXPECT_EQ(Tables(), before);
  SetBushoData(staging);
  EXPECT_EQ(F.BuToujou[203], 12);
}

TEST_F(ScenarioLoad, TheScenarioCodeChoosesTheGeneralFile) {
  const struct {
    i32 code;
    const char* file;
  } cases[] = {{0, "dat2\\BS1.dat"}, {10, "dat2\\BS1.dat"}, {60, "dat2\\BS6.dat"},
               {70, "dat2\\BS7.dat"}, {90, "dat2\\BS9.dat"}, {100, "dat2\\BS10.dat"}};
  for (const auto& c : cases) EXPECT_EQ(BushoDataFile(c.code), c.file) << c.code;
}

// ---- The preferences never stop the game ----

TEST_F(ScenarioLoad, MessageSpeedsAreClampedAndKeptWhenTheFileIsBroken) {
  const struct {
    const char* text;  // nullptr: no file
    i16 naisei, sentou;
  } cases[] = {
      {"3,7", 3, 7},   {"12\r\n-4\r\n", 9, 0}, {"5", 2, 6},    {"", 2, 6},
      {nullptr, 2, 6}, {"x,1", 2, 6},         {"0,9,4", 0, 9},
  };
  for (const auto& c : cases) {
    ScenarioCopy copy;
    if (c.text)
      copy.Write("dat/MS.dat", c.text);
    else
      std::filesystem::remove(copy / "dat/MS.dat");
    F.NaiseiMsgSpeed = 2;
    F.SentouMsgSpeed = 6;
    MsgSpeedYomikomi();
    EXPECT_EQ(F.NaiseiMsgSpeed, c.naisei) << (c.text ? c.text : "(missing)");
    EXPECT_EQ(F.SentouMsgSpeed, c.sentou) << (c.text ? c.text : "(missing)");
    EXPECT_EQ(F.NaiseiWait, 800 + 200 * c.naisei);
  }
  // A new game goes on without the preferences.
  ScenarioCopy copy;
  std::filesystem::remove(copy / "dat/MS.dat");
  std::string error;
  EXPECT_TRUE(LoadShokiData(error)) << error;
}

// ---- Names ----

std::string Utf16(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t u : text) {
    bytes += char(u & 0xFF);
    bytes += char(u >> 8);
  }
  return bytes;
}

TEST_F(ScenarioLoad, CityNamesFollowTheScenarioCode) {
  std::string error;
  F.ShinarioNo = 90;
  ASSERT_TRUE(ToshiMeiYomikomi(error)) << error;
  EXPECT_EQ(F.ToshiName[1], "遼東");
  EXPECT_EQ(F.ToshiName[16], "交州");
  F.ShinarioNo = 10;
  ASSERT_TRUE(ToshiMeiYomikomi(error)) << error;
  EXPECT_EQ(F.ToshiName[0], "");
  EXPECT_EQ(F.ToshiName[1], "北平");
  EXPECT_EQ(F.ToshiName[16], "柴桑");
  EXPECT_EQ(F.ToshiName[21], "成都");
}

TEST_F(ScenarioLoad, NameTextsTakeTheirCountOfLines) {
  ScenarioCopy copy;
  std::u16string lines = u"\r\n";
  for (int k = 1; k <= 25; ++k) lines += u"都" + std::u16string(1, char16_t(u'A' + k)) + u"\r\n";
  copy.Write("dat/text102.txt", Utf16(lines));
  std::string error;
  F.ShinarioNo = 10;
  ASSERT_TRUE(ToshiMeiYomikomi(error)) << error;
  EXPECT_EQ(F.ToshiName[1], "都B");
  EXPECT_EQ(F.ToshiName[21], "都V");

  // Names outside the basic plane survive as one character.
  copy.Write("dat/text103.txt", Utf16(u"\r\n𠮷野" + lines.substr(lines.find(u"\r\n", 2))));
  F.ShinarioNo = 90;
  ASSERT_TRUE(ToshiMeiYomikomi(error)) << error;
  EXPECT_EQ(F.ToshiName[1], "𠮷野");
}

// A text with lines missing would leave names empty: a map without city names, generals without
// names. It stops the new game instead, naming the file.
TEST_F(ScenarioLoad, AShortNameTextFailsNamingTheFile) {
  const std::string shipped = ScenarioCopy().Read("dat/text102.txt");
  std::string lfOnly;
  for (std::size_t i = 0; i < shipped.size(); i += 2)
    if (shipped.compare(i, 2, std::string("\r\0", 2)) != 0) lfOnly += shipped.substr(i, 2);
  const struct {
    const char* what;
    std::string bytes;
    const char* fault;
  } cases[] = {
      {"two names", Utf16(u"\r\n遼東\r\n幽州"), "2 of 21 lines"},
      {"cut in half", shipped.substr(0, shipped.size() / 4 * 2), "of 21 lines"},
      {"the mark alone", "\xFF\xFE", "0 of 21 lines"},
      {"LF line ends", lfOnly, "0 of 21 lines"},
  };
  for (const auto& c : cases) {
    ScenarioCopy copy;
    copy.Write("dat/text102.txt", c.bytes);
    std::string error;
    F.ShinarioNo = 10;
    EXPECT_FALSE(ToshiMeiYomikomi(error)) << c.what;
    EXPECT_TRUE(Has(error, copy / "dat/text102.txt")) << error;
    EXPECT_TRUE(Has(error, c.fault)) << c.what << ": " << error;
  }
}

TEST_F(ScenarioLoad, ANameTextWithoutItsMarkFailsNamingTheFile) {
  ScenarioCopy copy;
  copy.Write("dat/text102.txt", "\r\nplain\r\n");
  std::string error;
  F.ShinarioNo = 10;
  EXPECT_FALSE(ToshiMeiYomikomi(error));
  EXPECT_TRUE(Has(error, copy / "dat/text102.txt")) << error;
  EXPECT_TRUE(Has(error, "byte-order mark")) << error;
}

TEST_F(ScenarioLoad, GeneralsGetTheirNamesAndReadings) {
  std::string error;
  ASSERT_TRUE(LoadShokiData(error)) << error;
  EXPECT_EQ(F.BuName[0], "");
  EXPECT_EQ(F.BuYomi[0], "");
  const struct {
    int g;
    const char* name;
    const char* yomi;
  } cases[] = {{1, "公孫瓚", "こうそんさん"}, {16, "劉備", "りゅうび"},
               {40, "呂布", "りょふ"},       {92, "諸葛亮", "しょかつりょう"},
               {200, "劉琦", "りゅうき"},     {202, "張飛", nullptr}};
  for (const auto& c : cases) {
    EXPECT_EQ(F.BuName[c.g], c.name) << c.g;
    if (c.yomi) {
      EXPECT_EQ(F.BuYomi[c.g], c.yomi) << c.g;
    }
  }
  EXPECT_EQ(F.BuYomi[202], F.BuYomi[18]);
}

}  // namespace
}  // namespace velmora
