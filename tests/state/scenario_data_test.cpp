// Holds the authored scenario (data/dat, data/dat2 and the readings table) against the rules that
// read it, and the number-file reader against the file layouts it must accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "state/busho_yomi.h"
#include "state/number_file.h"

namespace velmora {
namespace {

// VELMORA_TEST_DIR is a string literal, so it joins with the relative path at compile time. Every
// loader below prefixes its relative file name with this folder.
const std::string kData = VELMORA_TEST_DIR "/../data/";

// Records of the general data file. The tests below treat 1..89 as the serving generals of a new
// game, 90..200 as children, waiting or free generals, and 201..203 as second entries.
constexpr int kGenerals = 203;
// Each lord opens his block, so each entry equals 1 plus the sum of the earlier block sizes. For
// example 3 = 1 + 2 and 14 = 3 + 11, as LordsOpenTheirBlocksInOrder checks.
constexpr std::array<int, 15> kLords = {1, 3, 14, 16, 20, 24, 31, 39, 51, 56, 59, 63, 65, 72, 81};
// KunBushoSuu of the fifteen lords at a new game.
constexpr std::array<int, 15> kBlockSizes = {2, 11, 2, 4, 4, 7, 8, 12, 5, 3, 4, 2, 7, 9, 9};

// On failure the expectation records the reader's message, but the vector is still returned as the
// reader left it. Callers therefore check its size (Roster::Loaded or an ASSERT_EQ) before
// indexing into it.
std::vector<std::int64_t> Load(const std::string& relative, std::size_t count) {
  std::vector<std::int64_t> values;
  std::string error;
  EXPECT_TRUE(ReadNumberFile(kData + relative, count, values, error)) << error;
  return values;
}

// One general's record from BS1.dat, by the field numbers 1..18 of the general data file.
enum Field {
  // Numbering starts at 1 so that each enumerator equals its column number in the file; operator()
  // subtracts 1 again.
  kMibun = 1, kGunshi, kShogun, kSeisai, kBuyuu, kJintoku, kShusshin, kChichi, kFumanGen,
  kKuchou, kSekkyoku, kYobi, kSenpou, kHeishu, kTokugi, kToujou, kTousou, kKousaku
};

// Loads all 203 × 18 values once, at construction. operator() indexes without checking, so every
// test asserts Loaded() before its first read.
class Roster {
 public:
  Roster() : values_(Load("dat2/BS1.dat", kGenerals * 18)) {}
  bool Loaded() const { return values_.size() == kGenerals * 18; }
  // Both the general and the field are 1-based, general-major. For example general 5, kBuyuu (5)
  // reads index (5 - 1) * 18 + 4 = 76.
  std::int64_t operator()(int general, Field field) const {
    return values_[static_cast<std::size_t>((general - 1) * 18 + (field - 1))];
  }

 private:
  std::vector<std::int64_t> values_;
};

bool IsLord(int g) { return std::find(kLords.begin(), kLords.end(), g) != kLords.end(); }

// The lord whose block holds general g (1..89) at a new game.
int LordOfBlock(int g) {
  // Walks the blocks, keeping the first number of each. For g = 5: block 0 covers 1..2 (5 is not
  // below 3), so first becomes 3; block 1 covers 3..13 and 5 < 14, so it returns 3. Past general
  // 89 no block matches and the result is 0.
  int first = 1;
  for (std::size_t k = 0; k < kBlockSizes.size(); ++k) {
    if (g < first + kBlockSizes[k]) return first;
    first += kBlockSizes[k];
  }
  return 0;
}

// ---- Text resources ----

std::string ReadBytes(const std::string& path) {
  // Binary mode keeps CR bytes from being translated. If the file cannot be opened, both iterators
  // are at end of stream and the result is empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes one code point as 1 to 4 UTF-8 bytes. For example U+4E2D is below 0x10000, so it gives
// 0xE4, 0xB8, 0xAD.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Used only to count characters, so the lead byte alone decides how many continuation bytes
// follow. For example 0xE5 is below 0xF0, so extra is 2 and a three-byte kanji counts as one
// character.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    // The lead-byte payload mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3 continuation bytes.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    // The size check stops at the end of the string, so a cut-off sequence yields a partial value
    // instead of reading past the end.
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

struct TextResource {
  bool has_bom = false;
  bool lone_line_feed = false;  // a LF not preceded by CR, or a CR not followed by LF
  std::vector<std::string> parts;  // split at CR LF, as UTF-8; part 0 is what precedes line 1
};

// Reads the file as little-endian UTF-16 code units, for example the bytes FF FE give 0xFEFF, the
// mark. It then splits the text at CR LF into UTF-8 parts.
TextResource ReadTextResource(const std::string& relative) {
  const std::string bytes = ReadBytes(kData + relative);
  TextResource r;
  std::u32string units;
  // Stops before a trailing odd byte, which the next line flags.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[i]);
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char32_t>(lo | (hi << 8)));
  }
  if (bytes.size() % 2 != 0) r.lone_line_feed = true;  // not even UTF-16
  std::size_t start = 0;
  if (!units.empty() && units[0] == 0xFEFF) {
    r.has_bom = true;
    start = 1;
  }
  std::string current;
  for (std::size_t i = start; i < units.size(); ++i) {
    const char32_t c = units[i];
    // The last part is pushed only after the loop, so a CR LF at the very end would add an empty
    // part. The counts of entries + 1 checked below hold only when the last name has no CR LF
    // after it.
    if (c == U'\r' && i + 1 < units.size() && units[i + 1] == U'\n') {
      r.parts.push_back(current);
      current.clear();
      ++i;
    } else if (c == U'\r' || c == U'\n') {
      r.lone_line_feed = true;
    } else if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
      AppendUtf8(current, 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(current, c);
    }
  }
  r.parts.push_back(current);
  return r;
}

// ================================================================================================
// The general data file

TEST(ScenarioRoster, EveryFieldIsInTheRangeItsRulesRead) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  // Each row holds a field, its inclusive bounds and the rule that reads it; the reason is printed
  // with any failure.
  struct Range { Field field; std::int64_t lo, hi; const char* why; };
  const Range ranges[] = {
      {kMibun, 1, 6, "status 君主..将帥"},
      {kGunshi, 0, 6, "grades －,E..S"}, {kShogun, 0, 6, "grades"}, {kSeisai, 0, 6, "grades"},
      {kBuyuu, 0, 6, "grades"}, {kJintoku, 0, 6, "grades"},
      {kShusshin, 1, 21, "home city"},
      {kChichi, 0, 200, "father: a general who can be in a list"},
      {kFumanGen, 1, 255, "discontent limit, a divisor in draws"},
      {kKuchou, 1, 10, "speech style"},
      {kSekkyoku, 0, 11, "held back 4 in (12 - s)"},
      {kYobi, 0, 0, "unused"},
      {kSenpou, 1, 6, "tactic type: a column of ST and YS1"},
      {kHeishu, 0, 4, "terrain 野 山 川 森"},
      {kTokugi, 0, 6, "skills"},
      {kToujou, 0, 51, "year of appearance within the campaign"},
      {kTousou, 0, 5, "compared with 1..5"},
      {kKousaku, 0, 10, "compared with 1..10"},
  };
  // Every one of the 203 generals is checked against every row.
  for (int g = 1; g <= kGenerals; ++g)
    for (const Range& r : ranges)
      EXPECT_TRUE(bs(g, r.field) >= r.lo && bs(g, r.field) <= r.hi)
          << "general " << g << " field " << r.field << " = " << bs(g, r.field) << " (" << r.why
          << ")";
}

TEST(ScenarioRoster, OnlyTheFifteenLordsHaveStatusOneAndEachCanLead) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  for (int g = 1; g <= kGenerals; ++g) {
    // Comparing two bools checks both directions: a non-lord with status 1 fails, and so does a
    // lord with any other status.
    EXPECT_EQ(bs(g, kMibun) == 1, IsLord(g)) << "general " << g;
    if (!IsLord(g)) continue;
    EXPECT_GE(bs(g, kShogun), 1) << "lord " << g << " must be able to lead his army";
    // The banquet draws 1..Jintoku and the monthly rise 1..(10 - Jintoku).
    EXPECT_TRUE(bs(g, kJintoku) >= 1 && bs(g, kJintoku) <= 9) << "lord " << g;
  }
}

TEST(ScenarioRoster, LordsOpenTheirBlocksInOrder) {
  // Checks only the constants, without reading any file. The block sizes must add up to 89, so the
  // last lord's block, from 81 with 9 generals, ends at 89.
  int first = 1;
  for (std::size_t k = 0; k < kLords.size(); ++k) {
    EXPECT_EQ(first, kLords[k]) << "block of lord " << k + 1;
    first += kBlockSizes[k];
  }
  EXPECT_EQ(first - 1, 89);
}

TEST(ScenarioRoster, CommandersCanLeadAndStrategistsCanPlan) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  for (int g = 1; g <= kGenerals; ++g) {
    const auto cls = bs(g, kMibun);
    // Statuses 1, 4 and 6 need Shogun of at least 1; statuses 5 and 6 need Gunshi of at least 2.
    if (cls == 1 || cls == 4 || cls == 6) {
      EXPECT_GE(bs(g, kShogun), 1) << "general " << g;
    }
    if (cls == 5 || cls == 6) {
      EXPECT_GE(bs(g, kGunshi), 2) << "general " << g;
    }
    // Styles 1..3 have no lines in most battle tables: keep them to the 文官, who never fight.
    if (bs(g, kKuchou) <= 3) {
      EXPECT_EQ(cls, 3) << "general " << g;
    }
  }
}

TEST(ScenarioRoster, FathersAndYearsMakeSense) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  // Serving generals must be present from the start, and may name as father only the lord of their
  // own block. For example a general in block 3..13 may name only 3.
  for (int g = 1; g <= 89; ++g) {
    EXPECT_EQ(bs(g, kToujou), 0) << "serving general " << g;
    // A father among the serving generals only matters as "the lord's son", who never defects.
    if (bs(g, kChichi) != 0) {
      EXPECT_EQ(bs(g, kChichi), LordOfBlock(g)) << "general " << g;
    }
  }
  // A father makes the general a child, who needs a year of appearance later than his father's.
  for (int g = 90; g <= 200; ++g) {
    const auto father = bs(g, kChichi);
    if (father == 0) continue;
    EXPECT_NE(father, g);
    EXPECT_GE(bs(g, kToujou), 1) << "child " << g << " comes of age in a later January";
    // A father who appears later than his son comes of age could not take him in.
    EXPECT_LT(bs(static_cast<int>(father), kToujou), bs(g, kToujou)) << "child " << g;
  }
  // 張苞 is placed as a child before his father is forced to 18, and needs a year to come of age.
  EXPECT_EQ(bs(187, kChichi), 18);
  EXPECT_GE(bs(187, kToujou), 1);
  // Second entries have neither a father nor a year of appearance.
  for (int g = 201; g <= 203; ++g) {
    EXPECT_EQ(bs(g, kChichi), 0) << "second entry " << g;
    EXPECT_EQ(bs(g, kToujou), 0) << "second entry " << g;
  }
}

TEST(ScenarioRoster, NewGameListsStayWithinTheirCapacities) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  int children = 0, waiting = 0;
  std::map<std::int64_t, int> free_in_city;
  // Each general from 90 to 200 falls into exactly one list: a father makes him a child, else a
  // year makes him waiting, else he is free in his home city. The limits 100, 200 and 50 per city
  // are checked below.
  for (int g = 90; g <= 200; ++g) {
    if (bs(g, kChichi) != 0)
      ++children;
    else if (bs(g, kToujou) != 0)
      ++waiting;
    else
      ++free_in_city[bs(g, kShusshin)];
  }
  EXPECT_LE(children, 100);
  EXPECT_LE(waiting, 200);
  for (const auto& [city, n] : free_in_city) EXPECT_LE(n, 50) << "city " << city;
}

TEST(ScenarioRoster, ProtestDeathAndDismissalThresholdsAreUsed) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  int protest = 0, immune = 0, fickle = 0;
  for (int g = 1; g <= kGenerals; ++g) {
    // Lords are left out. Each threshold must be reached by at least one other general; a limit of
    // 255 counts toward both protest and immune.
    if (IsLord(g)) continue;
    const auto limit = bs(g, kFumanGen);
    protest += limit >= 200;
    immune += limit >= 250;
    fickle += limit < 100;
  }
  EXPECT_GT(protest, 0);
  EXPECT_GT(immune, 0);
  EXPECT_GT(fickle, 0);
}

// ================================================================================================
// Names and readings

TEST(ScenarioText, ResourcesAreUtf16WithBomAndCrLf) {
  const struct { const char* file; std::size_t entries; } files[] = {
      {"dat/text101.txt", 203}, {"dat/text102.txt", 21}, {"dat/text103.txt", 21}};
  for (const auto& f : files) {
    const TextResource r = ReadTextResource(f.file);
    EXPECT_TRUE(r.has_bom) << f.file;
    EXPECT_FALSE(r.lone_line_feed) << f.file;
    // An ASSERT, so that parts[k] below stays in range.
    ASSERT_EQ(r.parts.size(), f.entries + 1) << f.file;
    EXPECT_EQ(r.parts[0], "") << f.file << ": the first line holds the byte-order mark alone";
    for (std::size_t k = 1; k <= f.entries; ++k) EXPECT_FALSE(r.parts[k].empty()) << f.file << k;
  }
}

TEST(ScenarioText, CityNamesOfBothLists) {
  const std::vector<std::string> standard = {
      "", "北平", "勃海", "北海", "平原", "鄴", "下邳", "陳留", "洛陽", "長安", "武威", "許昌",
      "寿春", "南陽", "建業", "会稽", "柴桑", "長沙", "襄陽", "上庸", "漢中", "成都"};
  const std::vector<std::string> scenario90 = {
      "", "遼東", "幽州", "青州", "冀州", "并州", "徐州", "兗州", "洛陽", "安定", "涼州", "予州",
      "揚州", "新野", "建業", "建安", "交州", "長沙", "荊州", "衡陽", "漢中", "成都"};
  // Whole-vector equality checks the count and the order together; the empty first element matches
  // part 0.
  EXPECT_EQ(ReadTextResource("dat/text102.txt").parts, standard);
  EXPECT_EQ(ReadTextResource("dat/text103.txt").parts, scenario90);
}

TEST(ScenarioText, PinnedNamesStandAtTheirNumbers) {
  const auto names = ReadTextResource("dat/text101.txt").parts;
  // 204 is the 203 names plus part 0, so names[g] is general g.
  ASSERT_EQ(names.size(), 204u);
  const std::map<int, std::string> pinned = {
      {1, "公孫瓚"}, {3, "袁紹"},   {5, "顔良"},   {14, "孔融"}, {16, "劉備"},  {17, "関羽"},
      {18, "張飛"},  {20, "韓馥"},  {24, "陶謙"},  {27, "孫乾"}, {31, "曹操"},  {39, "董卓"},
      {40, "呂布"},  {51, "馬騰"},  {52, "馬超"},  {56, "劉繇"}, {59, "袁術"},  {63, "王朗"},
      {65, "孫堅"},  {72, "劉表"},  {81, "劉焉"},  {89, "王累"}, {92, "諸葛亮"}, {95, "許褚"},
      {123, "呂蒙"}, {143, "魯粛"}, {187, "張苞"}, {190, "曹丕"}, {200, "劉琦"}, {201, "呂蒙"},
      {202, "張飛"}, {203, "魯粛"}};
  for (const auto& [g, name] : pinned) EXPECT_EQ(names[static_cast<std::size_t>(g)], name) << g;
}

TEST(ScenarioText, NamesAreTwoOrThreeCharactersAndOnlySecondEntriesRepeat) {
  const auto names = ReadTextResource("dat/text101.txt").parts;
  ASSERT_EQ(names.size(), 204u);
  std::map<std::string, int> first_seen;
  for (int g = 1; g <= kGenerals; ++g) {
    const std::string& name = names[static_cast<std::size_t>(g)];
    // Counts code points, not bytes: a three-kanji name is 9 UTF-8 bytes but has length 3.
    const std::size_t length = DecodeUtf8(name).size();
    EXPECT_TRUE(length == 2 || length == 3) << g << " " << name;
    // emplace keeps the first number seen. A repeat returns fresh as false with it->second naming
    // the earlier general, and only 201..203 may repeat.
    const auto [it, fresh] = first_seen.emplace(name, g);
    if (!fresh) {
      EXPECT_GE(g, 201) << name << " repeats general " << it->second;
    }
  }
}

TEST(ScenarioText, ReadingsAreHiraganaAndPinnedOnesMatch) {
  // Entry 0 is empty to match the 1-based general numbers.
  EXPECT_STREQ(kBushoYomi[0], "");
  for (int g = 1; g <= kGenerals; ++g) {
    const auto chars = DecodeUtf8(kBushoYomi[g]);
    EXPECT_FALSE(chars.empty()) << g;
    // Every character must lie in the hiragana range U+3041..U+3096.
    for (char32_t c : chars) EXPECT_TRUE(c >= U'ぁ' && c <= U'ゖ') << "reading of " << g;
  }
  const std::map<int, std::string> pinned = {
      {1, "こうそんさん"}, {16, "りゅうび"}, {40, "りょふ"},
      {92, "しょかつりょう"}, {190, "そうひ"}, {200, "りゅうき"}};
  for (const auto& [g, reading] : pinned) EXPECT_EQ(kBushoYomi[g], reading) << g;
  // Each pair must share a reading. 201, 202 and 203 pair with the generals whose names they
  // repeat.
  const std::array<std::array<int, 2>, 5> alike = {
      {{62, 3}, {65, 27}, {201, 123}, {202, 18}, {203, 143}}};
  for (const auto& [a, b] : alike) EXPECT_STREQ(kBushoYomi[a], kBushoYomi[b]) << a << " " << b;
  // Pins general 3, so the check of 62 against 3 cannot pass with two equal but wrong readings.
  EXPECT_STREQ(kBushoYomi[3], "えんしょう");
}

TEST(ScenarioText, SecondEntriesRepeatTheirPersons) {
  const auto names = ReadTextResource("dat/text101.txt").parts;
  ASSERT_EQ(names.size(), 204u);
  EXPECT_EQ(names[201], names[123]);
  EXPECT_EQ(names[202], names[18]);
  EXPECT_EQ(names[203], names[143]);
}

// ================================================================================================
// The readable roster the files are written from

TEST(ScenarioSource, DataFilesMatchTheReadableRoster) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  const auto names = ReadTextResource("dat/text101.txt").parts;
  ASSERT_EQ(names.size(), 204u);
  // Each line of the text holds the number, name and reading, then 17 values in the order of
  // columns. kYobi has no column and is not compared. Blank lines and lines starting with # are
  // skipped.
  std::ifstream in(VELMORA_TEST_DIR "/../tools/scenario/generals.txt");
  ASSERT_TRUE(in) << "tools/scenario/generals.txt";
  // Columns after the number, name and reading, as fields of the general data file.
  const Field columns[] = {kMibun,    kGunshi,  kShogun,  kSeisai,   kBuyuu,  kJintoku,
                           kShusshin, kChichi,  kFumanGen, kKuchou,  kSekkyoku, kSenpou,
                           kHeishu,   kTokugi,  kToujou,   kTousou,  kKousaku};
  // Lines must list the generals 1, 2, 3 and on without gaps. The final check of 204 means exactly
  // 203 lines were found.
  int expected = 1;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    int g = 0;
    std::string name, reading;
    cols >> g >> name >> reading;
    ASSERT_EQ(g, expected) << line;
    EXPECT_EQ(names[static_cast<std::size_t>(g)], name) << "run tools/scenario/make_scenario.py";
    EXPECT_EQ(kBushoYomi[g], reading) << "run tools/scenario/make_scenario.py";
    for (Field f : columns) {
      std::int64_t v = -1;
      cols >> v;
      EXPECT_EQ(bs(g, f), v) << "general " << g << " field " << f
                             << ": run tools/scenario/make_scenario.py";
    }
    ++expected;
  }
  EXPECT_EQ(expected, kGenerals + 1);
}

// ================================================================================================
// Proposals and battle plans

TEST(ScenarioProposals, SlotsHoldKnownProposalsWithinTheirCamps) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  // Twenty proposal slots per general, general-major, so slot s of general g sits at (g - 1) * 20
  // + s. A 0 is an empty slot.
  const auto sg = Load("dat/SG.dat", kGenerals * 20);
  ASSERT_EQ(sg.size(), static_cast<std::size_t>(kGenerals * 20));
  const std::set<int> liu_bei_circle = {16, 17, 18, 19, 26, 27, 92, 112, 202};
  const std::set<int> sun_camp = {65, 66, 123, 131, 143};
  const std::set<std::int64_t> liu_bei_only = {29, 38, 39, 40, 41, 43};
  std::set<std::int64_t> held;
  for (int g = 1; g <= kGenerals; ++g) {
    int filled = 0;
    for (int s = 0; s < 20; ++s) {
      const auto p = sg[static_cast<std::size_t>((g - 1) * 20 + s)];
      // An ASSERT, so the test stops at the first out-of-range value.
      ASSERT_TRUE(p >= 0 && p <= 43) << "general " << g << " slot " << s + 1;
      if (p == 0) continue;
      ++filled;
      held.insert(p);
      // Proposal 4 draws 1..(Gunshi - Jintoku of a lord + 5); Jintoku reaches 6.
      if (p == 4) {
        EXPECT_GE(bs(g, kGunshi), 2) << "general " << g;
      }
      // Proposal 28 is kept to the Sun camp, and proposals 29 and 38..43 to the Liu Bei circle.
      // The circle includes 202, the second entry repeating 18.
      if (p == 28) {
        EXPECT_TRUE(sun_camp.count(g)) << "general " << g;
      }
      if (liu_bei_only.count(p)) {
        EXPECT_TRUE(liu_bei_circle.count(g)) << g << " holds " << p;
      }
    }
    // Every general must hold at least one proposal, and every proposal 1..43 must be held by
    // someone.
    EXPECT_GT(filled, 0) << "general " << g << " never proposes";
  }
  for (std::int64_t p = 1; p <= 43; ++p) EXPECT_TRUE(held.count(p)) << "nobody proposes " << p;
}

TEST(ScenarioPlans, SlotsKeepQuickPlansOutOfTheLongPreparations) {
  const Roster bs;
  ASSERT_TRUE(bs.Loaded());
  // Same layout as SG.dat, with 1-based slot numbers in this loop.
  const auto sk = Load("dat/SK.dat", kGenerals * 20);
  ASSERT_EQ(sk.size(), static_cast<std::size_t>(kGenerals * 20));
  std::set<std::int64_t> used;
  for (int g = 1; g <= kGenerals; ++g) {
    int plans = 0;
    for (int s = 1; s <= 20; ++s) {
      const auto p = sk[static_cast<std::size_t>((g - 1) * 20 + s - 1)];
      ASSERT_TRUE(p >= 0 && p <= 19) << "general " << g << " slot " << s;
      // Plans 7 and 12 may appear in no slot.
      EXPECT_TRUE(p != 7 && p != 12) << "general " << g << ": a plan that does nothing";
      // Plans 1..5 must be carried out before nightfall: from slot 17 on they would hardly be.
      if (s >= 17) {
        EXPECT_FALSE(p >= 1 && p <= 5) << "general " << g << " slot " << s;
      }
      if (p != 0) {
        ++plans;
        used.insert(p);
      }
    }
    // Statuses 5 and 6 are the ones that must know at least one plan.
    if (bs(g, kMibun) == 5 || bs(g, kMibun) == 6) {
      EXPECT_GT(plans, 0) << "strategist " << g;
    }
  }
  // Every plan 1..19 except 7 and 12 must be known by someone.
  for (std::int64_t p : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19})
    EXPECT_TRUE(used.count(p)) << "no strategist knows plan " << p;
}

// ================================================================================================
// The decision tables

TEST(ScenarioTables, EveryTacticTypeEndsInTheStandardProcedure) {
  // Six tactic types, the values of kSenpou, with eight entries each, type-major. Each type needs
  // at least one 8 among them.
  const auto st = Load("dat/ST.dat", 6 * 8);
  ASSERT_EQ(st.size(), 48u);
  for (int type = 0; type < 6; ++type) {
    bool standard = false;
    for (int k = 0; k < 8; ++k) {
      const auto v = st[static_cast<std::size_t>(type * 8 + k)];
      EXPECT_TRUE(v >= 0 && v <= 8) << "type " << type + 1;
      standard = standard || v == 8;
    }
    EXPECT_TRUE(standard) << "type " << type + 1 << " would leave its army idle";
  }
}

TEST(ScenarioTables, BattleDecisionsAreExistingOrders) {
  const auto ys1 = Load("dat/YS1.dat", 17 * 6 * 10);
  ASSERT_EQ(ys1.size(), 1020u);
  const std::set<std::int64_t> orders = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 21, 22, 23, 31, 32, 41, 42, 43, 51, 52, 53, 54, 55,
                                         56, 57, 61, 62};
  for (int situation = 1; situation <= 17; ++situation) {
    for (int type = 1; type <= 6; ++type) {
      for (int roll = 1; roll <= 10; ++roll) {
        // Roll is fastest, then type, then situation. For example situation 17, type 6, roll 10
        // gives (16 * 6 + 5) * 10 + 9 = 1019, the last of the 1020 values.
        const int index = ((situation - 1) * 6 + type - 1) * 10 + roll - 1;
        const auto v = ys1[static_cast<std::size_t>(index)];
        SCOPED_TRACE("situation " + std::to_string(situation) + " type " + std::to_string(type) +
                     " roll " + std::to_string(roll));
        // 70 is the strategist's plan and 99 the retreat: both are decided elsewhere.
        EXPECT_TRUE(orders.count(v)) << v;
        // Situations 6 and 11 must be all 0, and situations 1..3 must never be 0.
        if (situation == 6 || situation == 11) {
          EXPECT_EQ(v, 0);
        }
        // Apart the fallback answers even a repeat, so it must always name an order.
        if (situation <= 3) {
          EXPECT_NE(v, 0);
        }
      }
    }
  }
  const auto ys2 = Load("dat/YS2.dat", 2 * 6 * 10);
  ASSERT_EQ(ys2.size(), 120u);
  // YS2 holds 2 × 6 × 10 values, each 0..4.
  for (auto v : ys2) EXPECT_TRUE(v >= 0 && v <= 4) << v;
}

TEST(ScenarioTables, StrategyStepsFollowThePersonalities) {
  const auto ns = Load("dat/NS.dat", 5 * 15);
  ASSERT_EQ(ns.size(), 75u);
  std::array<int, 5> wars{};
  for (int type = 0; type < 5; ++type) {
    for (int d = 0; d < 15; ++d) {
      const auto v = ns[static_cast<std::size_t>(type * 15 + d)];
      EXPECT_TRUE(v >= 1 && v <= 5) << "type " << type + 1;
      // Counts how often each of the five types draws step 1.
      wars[static_cast<std::size_t>(type)] += v == 1;
    }
  }
  // Only equality with the extremes is checked, so ties with type 1 or type 4 still pass.
  EXPECT_EQ(*std::max_element(wars.begin(), wars.end()), wars[0]) << "type 1 is the warlike";
  EXPECT_EQ(*std::min_element(wars.begin(), wars.end()), wars[3]) << "type 4 is the passive";
}

TEST(ScenarioTables, YieldAndDistanceTablesFitTheMap) {
  const auto zi = Load("dat/ZI.dat", 21 * 21);
  const auto kr = Load("dat/KR.dat", 21 * 21);
  ASSERT_EQ(zi.size(), 441u);
  ASSERT_EQ(kr.size(), 441u);
  auto at = [](const std::vector<std::int64_t>& t, int city, int capital) {
    // The city index is fastest. For example at(zi, 2, 1) reads index 1 and at(zi, 21, 1) reads
    // index 20.
    return t[static_cast<std::size_t>((capital - 1) * 21 + city - 1)];
  };
  for (int c = 1; c <= 21; ++c) {
    // Along the diagonal the yield is 100 and the distance 0. Elsewhere the distance must be
    // symmetric and positive, and the yield must be 1..100.
    EXPECT_EQ(at(zi, c, c), 100) << "a capital keeps its whole yield";
    EXPECT_EQ(at(kr, c, c), 0);
    for (int t = 1; t <= 21; ++t) {
      EXPECT_TRUE(at(zi, t, c) >= 1 && at(zi, t, c) <= 100) << t << " " << c;
      EXPECT_EQ(at(kr, t, c), at(kr, c, t)) << t << " " << c;
      if (t != c) {
        EXPECT_GT(at(kr, t, c), 0) << t << " " << c;
      }
    }
  }
  // The far corners of the map lose more on the way than neighbours do.
  EXPECT_LT(at(zi, 21, 1), at(zi, 2, 1));
  EXPECT_GT(at(kr, 21, 1), at(kr, 2, 1));
  // Two message speeds, each 0..9.
  const auto ms = Load("dat/MS.dat", 2);
  ASSERT_EQ(ms.size(), 2u);
  for (auto v : ms) EXPECT_TRUE(v >= 0 && v <= 9);
}

// ================================================================================================
// The number-file reader

class NumberFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test, named after the test, so that tests never share files. TearDown removes
    // it.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("velmora_number_file_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = (dir_ / name).string();
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before ReadNumberFile opens it.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(NumberFileTest, LayoutOfTheValuesDoesNotMatter) {
  const std::vector<std::int64_t> expected = {1, 20, -3, 400, 0, 65535};
  // Commas, CR LF, LF, tabs, spaces, blank lines and a trailing separator must all yield the same
  // six values, the negative one included.
  const std::string layouts[] = {
      "1,20,-3,400,0,65535",
      "1\r\n20\r\n-3\r\n400\r\n0\r\n65535\r\n",
      "1\n20\n-3\n400\n0\n65535",
      " 1, 20\t-3\r\n\r\n400 ,0,\n 65535\n",
  };
  for (const auto& text : layouts) {
    std::vector<std::int64_t> values;
    std::string error;
    EXPECT_TRUE(ReadNumberFile(Write("t.dat", text), expected.size(), values, error)) << error;
    EXPECT_EQ(values, expected) << text;
  }
}

TEST_F(NumberFileTest, ValuesPastTheCountAreIgnored) {
  std::vector<std::int64_t> values;
  std::string error;
  // Reading stops at the requested count, so the text after the second value is never parsed.
  EXPECT_TRUE(ReadNumberFile(Write("t.dat", "7,8,9,oops"), 2, values, error)) << error;
  EXPECT_EQ(values, (std::vector<std::int64_t>{7, 8}));
}

TEST_F(NumberFileTest, FailuresNameTheFileAndTheFault) {
  // Value numbers are 1-based, so in "1,2,x3,4" the third value is named. Semicolons are not
  // separators, so the first value already fails.
  const struct { const char* text; const char* fault; } cases[] = {
      {"1,2,3", "3 of 4 values"},
      {"", "0 of 4 values"},
      {"1,2,x3,4", "value 3 is not a whole number"},
      {"1,2.5,3,4", "value 2 is not a whole number"},
      {"1;2;3;4", "value 1 is not a whole number"},
  };
  for (const auto& c : cases) {
    const auto path = Write("broken.dat", c.text);
    // Seeded with 42, so the emptiness check below shows the reader cleared the output on failure.
    std::vector<std::int64_t> values = {42};
    std::string error;
    EXPECT_FALSE(ReadNumberFile(path, 4, values, error)) << c.text;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_TRUE(values.empty());
  }
  std::vector<std::int64_t> values;
  std::string error;
  // A file that does not exist must also fail, with its path in the message.
  const auto missing = (dir_ / "missing.dat").string();
  EXPECT_FALSE(ReadNumberFile(missing, 1, values, error));
  EXPECT_NE(error.find(missing), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora
