// The state dump: valid JSON holding every field of the game state under its name, with index 0
// of every array and two-index fields as arrays of arrays in the game's index order.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "state/form1.h"
#include "state/form1_dump.h"
#include "state/form1_fields.h"

namespace {

using namespace velmora;

// Just enough of a JSON reader to check what the dump wrote: objects, arrays, whole numbers and
// strings. Anything else, or anything left over, is a failure.
struct Json {
  // Kind defaults to Number, so a default Json reads as the number 0 with empty text.
  // ExpectShape's index-0 check and the `none` fallback in the `at` lambda both rely on this.
  enum Kind { Number, Text, Array, Object } kind = Number;
  std::int64_t number = 0;
  std::string text;
  std::vector<Json> items;
  // Members keep the order they were read in, and a repeated key stays as a separate entry. The
  // first test scans this vector for names written twice, and WritesIntoTheCallersObject reads its
  // front and back.
  std::vector<std::pair<std::string, Json>> members;

  // Linear search that returns the first member with this name, or nullptr if none has it; when a
  // key is repeated, only the first one is found.
  const Json* Member(const std::string& name) const {
    for (const auto& [key, value] : members)
      if (key == name) return &value;
    return nullptr;
  }
};

class Reader {
 public:
  explicit Reader(const std::string& text) : s_(text) {}

  // Succeeds only if exactly one value parses and nothing but spaces, newlines and tabs follows
  // it. For "{} x", i_ stops before "x", so the read fails.
  bool ReadAll(Json& out) {
    if (!Value(out)) return false;
    Space();
    return i_ == s_.size();
  }

 private:
  // Only space, newline and tab are skipped, so a carriage return between tokens makes the parse
  // fail.
  void Space() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\t')) ++i_;
  }
  // Whitespace is skipped first, so any structural character may have spaces before it; c is
  // consumed only when it matches.
  bool Eat(char c) {
    Space();
    if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
    return false;
  }
  bool String(std::string& out) {
    if (!Eat('"')) return false;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c == '\\') {
        if (i_ >= s_.size()) return false;
        char e = s_[i_++];
        c = e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        if (e == 'u') return false;  // the dump writes no control characters
      }
      out += c;
    }
    // For an unterminated string, the loop runs to the end of the text and this Eat fails.
    return Eat('"');
  }
  bool Value(Json& out) {
    Space();
    if (i_ >= s_.size()) return false;
    // Comma expression: it sets the kind, then returns whatever reading the string returns.
    if (s_[i_] == '"') return out.kind = Json::Text, String(out.text);
    if (Eat('[')) {
      out.kind = Json::Array;
      // "[]" is accepted at once. Otherwise each item is added before it is parsed, so a bad item
      // leaves a partial entry, but the whole read fails anyway.
      if (Eat(']')) return true;
      do {
        out.items.emplace_back();
        if (!Value(out.items.back())) return false;
      } while (Eat(','));
      // A trailing comma as in "[1,]" fails: Value then meets "]", which is neither a string, an
      // array nor an object, and std::stoll throws on it.
      return Eat(']');
    }
    if (Eat('{')) {
      out.kind = Json::Object;
      if (Eat('}')) return true;
      do {
        out.members.emplace_back();
        // A key must be a quoted string followed by a colon; a bare word or a missing colon fails
        // the read.
        if (!String(out.members.back().first) || !Eat(':')) return false;
        if (!Value(out.members.back().second)) return false;
      } while (Eat(','));
      return Eat('}');
    }
    // Anything else is read as a whole number. std::stoll looks at no more than 24 characters,
    // which is enough for any int64 with its sign. It stops at the first non-digit, so "-1," gives
    // -1 with used = 2.
    std::size_t used = 0;
    try {
      out.number = std::stoll(s_.substr(i_, 24), &used);
    } catch (...) {
      return false;
    }
    i_ += used;
    return true;
  }

  // Held by reference, so the text must live as long as the Reader. Every use here builds and
  // reads it within one full expression.
  const std::string& s_;
  std::size_t i_ = 0;
};

// Fields of the game state with the sizes the game declares them with (last index + 1 per
// index); no sizes for a scalar.
struct FieldShape {
  const char* name;
  // One entry per index, outermost first. For BuSingen, {21, 204} means 21 arrays that each hold
  // 204 values.
  std::vector<std::size_t> sizes;
};
// Sizes written out independently of FieldType::kSizes. A field declared with the wrong size
// passes the first loop of the shape test but fails against this table.
const std::vector<FieldShape> kFields = {
    // Generals
    {"BuName", {204}}, {"BuYomi", {204}}, {"BuMibun", {204}}, {"BuShogun", {204}},
    {"BuBuyuu", {204}}, {"BuGunshi", {204}}, {"BuSeisai", {204}}, {"BuJintoku", {204}},
    {"BuShusshin", {204}}, {"BuChichi", {204}}, {"BuFumanGen", {204}}, {"BuFuman", {204}},
    {"BuKyuyou", {204}}, {"BuKuchou", {204}}, {"BuSekkyoku", {204}}, {"BuYobi", {204}},
    {"BuSenpou", {204}}, {"BuHeishu", {204}}, {"BuTokugi", {204}}, {"BuToujou", {204}},
    {"BuTousou", {204}}, {"BuKousaku", {204}}, {"BuSingen", {21, 204}},
    {"BuKeiryaku", {21, 204}},
    // Cities
    {"ToshiName", {22}}, {"ToshiX", {22}}, {"ToshiY", {22}}, {"ToshiKun", {22}},
    {"ToshiJouheki", {22}}, {"ToshiJouhekiMax", {22}}, {"ToshiJouhekiGen", {22}},
    {"ToshiKibo", {22}}, {"ToshiKiboMax", {22}}, {"ToshiJouhouFlg", {22}}, {"ZaiyaSuu", {22}},
    {"Zaiya", {51, 22}}, {"ToshiJouhekiHyouji", {22}}, {"ToshiJouhekiMaxHyouji", {22}},
    {"ToshiSentakuFuka", {22}}, {"ChikeiSuu", {6, 22}},
    // Lords
    {"KunSeizon", {16}}, {"KunBu", {16}}, {"KunHonkyo", {16}}, {"KunMeisei", {16}},
    {"KunKane", {16}}, {"KunNaiseiHi", {16}}, {"KunKibo", {16}}, {"KunKaihatsu", {16}},
    {"KunToshiSuu", {16}}, {"KunNaisei", {5, 16}}, {"KunSihai", {16}}, {"KunBushoSuu", {16}},
    {"KunBusho", {201, 16}}, {"KunKougekiHei", {16}}, {"KunShubiHei", {16}},
    {"KunShubiHasuu", {16}}, {"KunKunrenHei", {16}}, {"KunHeiryoku", {16}},
    {"KunMokuhyou", {16}}, {"KunGekibun", {16}}, {"KunMokuhyouKotei", {16}},
    {"KunMokuhyouKun", {16}}, {"KunSaijaku", {16}}, {"KunSeikaku", {16}}, {"KunSouHei", {16}},
    {"KunSouHeiK", {16}}, {"KunKunren", {16}}, {"KunKunrenMax", {16}}, {"KunHeiMax", {16}},
    {"KunHeiMaxK", {22}}, {"KunToushi", {16}}, {"KunShogunRyoku", {16}},
    {"KunBuyuuGoukei", {16}}, {"KunSeisaiGoukei", {16}}, {"KunKouManHyouji", {16}},
    {"KunKouSenHyouji", {16}}, {"KunShuManHyouji", {16}}, {"KunShuSenHyouji", {16}},
    {"KunToshiHei", {16}},
    // Relations
    {"Doumei", {16, 16}}, {"DoumeiKikan", {16, 16}}, {"ToshiRinsetsu", {4, 22}},
    {"ToshiKyori", {22, 22}}, {"ToshiEnkyori", {22, 22}}, {"ZeiRitsu", {22, 22}},
    {"ToshiKyoriHyou", {22, 22}},
    // Where a general is
    {"TaikiSuu", {}}, {"Taiki", {201}}, {"KobushoSuu", {}}, {"Kobusho", {101}},
    // Campaign
    {"Nen", {}}, {"Tsuki", {}}, {"TurnSuu", {}}, {"TurnJun", {16}}, {"TurnNo", {}},
    {"NowKun", {}}, {"MyKun", {}}, {"ShinarioNo", {}}, {"Gyakuzoku", {}}, {"GekibunNen", {}},
    {"NaiseiMsgSpeed", {}}, {"SentouMsgSpeed", {}}, {"NaiseiWait", {}}, {"SentouWait", {}},
    {"HoryoShoguuMi", {}}, {"GameMode", {}}, {"WindowState", {}}, {"SelCom", {}},
    {"SelToshi", {}}, {"ComOK", {7}},
    // The windows and the battle
    {"SengoIkkaiFlg", {}}, {"SakasaFlg", {}}, {"SenKeitai", {}}, {"ButaiBu", {10, 16}},
    {"ButaiJoutai", {204}}, {"Keiryaku", {16}}, {"ShutsuHei", {16}}, {"GaitouBu", {201}},
    // Fixed tables
    {"MibunName", {7}}, {"MibunColor", {7}}, {"NouryokuColor", {6, 7}}, {"SingenHi", {44}},
    {"SingenName", {44}}, {"SeikakuMokuhyou", {6}}, {"SeikakuHei", {6}}, {"SeikakuSentou", {6}},
    {"SeikakuNaisei", {11, 6}}, {"NaiseiPattern", {9, 5}}, {"SeikakuSenryaku", {16, 6}},
    {"JinkeiAlgo1", {11, 7, 20}}, {"JinkeiAlgo2", {11, 7, 3}}, {"KougekiHyou", {9, 7}},
};

// Checks that `v` has the given sizes at every level and that everything at index 0 of any
// level (entity 0, slot 0) reads as 0 or the empty text.
void ExpectShape(const Json& v, const std::vector<std::size_t>& sizes, std::size_t level,
                 bool atIndexZero, const std::string& where) {
  // Every index level has been consumed, so v must be a leaf.
  if (level == sizes.size()) {
    ASSERT_TRUE(v.kind == Json::Number || v.kind == Json::Text) << where;
    if (atIndexZero) {
      // A parsed number always has empty text and a parsed string always has number 0, so this one
      // condition checks both kinds for none.
      EXPECT_TRUE(v.number == 0 && v.text.empty()) << where << " is not none";
    }
    return;
  }
  ASSERT_EQ(v.kind, Json::Array) << where;
  // A missing or extra element at any level fails here, before any deeper level is walked.
  ASSERT_EQ(v.items.size(), sizes[level]) << where;
  for (std::size_t i = 0; i < v.items.size(); ++i) {
    // Once an index is 0 at any level, everything beneath it must be none. For BuSingen that
    // covers [0][*] as well as [5][0].
    ExpectShape(v.items[i], sizes, level + 1, atIndexZero || i == 0,
                where + "[" + std::to_string(i) + "]");
  }
}

// A state with a value in every kind of field, all away from index 0.
std::unique_ptr<Form1> Filled() {
  auto f = std::make_unique<Form1>();
  f->BuName[1] = "劉備";
  // A quote and a trailing backslash check the writer's escaping through the Reader's unescaping.
  f->BuName[203] = "say \"hi\"\\";
  f->BuMibun[1] = 1;
  f->BuKyuyou[5] = -1;
  // The last index of both dimensions, which catches an off-by-one in the outer or the inner size.
  f->BuSingen[20][203] = 43;
  f->ToshiName[21] = "交州";
  f->Zaiya[1][4] = 7;
  f->KunBusho[2][15] = 200;
  // Close to the 32-bit maximum, to catch a narrowing on the way out.
  f->KunKane[15] = 2000000000;
  f->KunHeiMaxK[21] = 99;
  f->Doumei[1][2] = 1;
  f->ToshiRinsetsu[3][21] = 20;
  f->Taiki[200] = 8;
  f->Kobusho[100] = 9;
  f->TurnJun[15] = 4;
  f->ShinarioNo = 90;
  f->HoryoShoguuMi = -1;
  f->GameMode = 1;
  f->WindowState = 6000;
  f->SenKeitai = 3;
  // A bool field is expected to come out as the number 1; see the SakasaFlg check below.
  f->SakasaFlg = true;
  f->ButaiBu[9][15] = 203;
  f->MibunName[6] = "将帥";
  f->JinkeiAlgo1[10][6][19] = 255;
  f->KougekiHyou[8][6] = 3;
  return f;
}

// DumpForm1 writes members into an object the caller has opened, so this opens and closes one
// around it. A parse failure is recorded without stopping the test, and root then stays a Number,
// which the Object assertion rejects.
Json Dumped(const Form1& f) {
  plat::JsonWriter out;
  out.BeginObject();
  DumpForm1(out, f);
  out.EndObject();
  Json root;
  EXPECT_TRUE(Reader(out.text()).ReadAll(root)) << "not valid JSON";
  return root;
}

TEST(Form1Dump, EveryListedFieldWithTheShapeOfItsTypeAndEntityZeroAsNone) {
  const auto filled = Filled();
  const Json root = Dumped(*filled);
  ASSERT_EQ(root.kind, Json::Object);
  // Every field that ForEachField visits must be present, with the shape its own type declares.
  ForEachField(*filled, [&](const FieldInfo& field, const auto& member) {
    const auto& sizes = FieldType<std::remove_cvref_t<decltype(member)>>::kSizes;
    const Json* v = root.Member(field.name);
    ASSERT_NE(v, nullptr) << field.name << " is missing";
    ExpectShape(*v, {sizes.begin(), sizes.end()}, 0, false, field.name);
  });
  // And the sizes are the ones the game declares.
  for (const auto& field : kFields) {
    // Checks the second pass against kFields.
    const Json* v = root.Member(field.name);
    ASSERT_NE(v, nullptr) << field.name << " is missing";
    ExpectShape(*v, field.sizes, 0, false, field.name);
  }
  // Pairwise check that no name appears twice; Member alone would only ever find the first copy.
  for (std::size_t i = 0; i < root.members.size(); ++i)
    for (std::size_t j = i + 1; j < root.members.size(); ++j)
      EXPECT_NE(root.members[i].first, root.members[j].first) << "written twice";
}

TEST(Form1Dump, ValuesSitAtTheirIndexesInTheGamesOrder) {
  const Json root = Dumped(*Filled());
  // Follows the index path into the dump. If the field is missing or an index leaves an array, it
  // returns the static none, so a mismatch shows up as a failed comparison and not as a crash.
  auto at = [&](const char* name, std::vector<std::size_t> index) -> const Json& {
    const Json* v = root.Member(name);
    EXPECT_NE(v, nullptr) << name;
    static const Json none;
    if (!v) return none;
    for (std::size_t i : index) {
      if (v->kind != Json::Array || i >= v->items.size()) return none;
      v = &v->items[i];
    }
    return *v;
  };
  EXPECT_EQ(at("BuName", {1}).text, "劉備");
  EXPECT_EQ(at("BuName", {203}).text, "say \"hi\"\\");
  EXPECT_EQ(at("BuKyuyou", {5}).number, -1);
  EXPECT_EQ(at("BuSingen", {20, 203}).number, 43);
  EXPECT_EQ(at("ToshiName", {21}).text, "交州");
  EXPECT_EQ(at("Zaiya", {1, 4}).number, 7);
  EXPECT_EQ(at("KunBusho", {2, 15}).number, 200);
  EXPECT_EQ(at("KunKane", {15}).number, 2000000000);
  EXPECT_EQ(at("KunHeiMaxK", {21}).number, 99);
  EXPECT_EQ(at("Doumei", {1, 2}).number, 1);
  // Only [1][2] was set, so the 0 at [2][1] shows that the indexes are written in the game's
  // order, not transposed.
  EXPECT_EQ(at("Doumei", {2, 1}).number, 0);
  EXPECT_EQ(at("ToshiRinsetsu", {3, 21}).number, 20);
  EXPECT_EQ(at("Taiki", {200}).number, 8);
  EXPECT_EQ(at("Kobusho", {100}).number, 9);
  EXPECT_EQ(at("TurnJun", {15}).number, 4);
  EXPECT_EQ(at("ShinarioNo", {}).number, 90);
  EXPECT_EQ(at("HoryoShoguuMi", {}).number, -1);
  EXPECT_EQ(at("WindowState", {}).number, 6000);
  EXPECT_EQ(at("SenKeitai", {}).number, 3);
  EXPECT_EQ(at("SakasaFlg", {}).number, 1);
  EXPECT_EQ(at("ButaiBu", {9, 15}).number, 203);
  EXPECT_EQ(at("MibunName", {6}).text, "将帥");
  EXPECT_EQ(at("JinkeiAlgo1", {10, 6, 19}).number, 255);
  EXPECT_EQ(at("KougekiHyou", {8, 6}).number, 3);
}

TEST(Form1Dump, WritesIntoTheCallersObject) {
  plat::JsonWriter out;
  out.BeginObject();
  out.Key("before").Int(1);
  // A default state, written between two keys of the caller's own; the dump must not open or close
  // the object itself.
  DumpForm1(out, Form1{});
  out.Key("after").Int(2);
  out.EndObject();
  Json root;
  ASSERT_TRUE(Reader(out.text()).ReadAll(root));
  ASSERT_EQ(root.kind, Json::Object);
  EXPECT_EQ(root.members.front().first, "before");
  EXPECT_EQ(root.members.back().first, "after");
  // No member named "Display" may be written.
  EXPECT_EQ(root.Member("Display"), nullptr) << "the picture buffers are not state to compare";
}

}  // namespace
