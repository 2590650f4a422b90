// The list of the game state's fields: it covers every member of Form1 once and says which
// fields the save carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/form1.h"
#include "state/form1_fields.h"

namespace {

using namespace velmora;

// Where one member lies within Form1.
struct Span {
  std::string name;
  std::size_t offset, size, align;
};

template <typename T>
Span SpanOf(const Form1& f, const std::string& name, const T& member) {
  const auto* base = reinterpret_cast<const std::byte*>(&f);
  const auto* at = reinterpret_cast<const std::byte*>(&member);
  return {name, std::size_t(at - base), sizeof(T), alignof(T)};
}

std::size_t RoundUp(std::size_t n, std::size_t align) { return (n + align - 1) / align * align; }

// Every member of Form1 is laid out right after the one before it, with only the padding its
// alignment needs. So once the listed members are sorted by offset, a member left out of the list
// shows as a gap wider than that padding, or as room left at the end. (A member small enough to
// sit in the padding before a wider one, a u8 before an i16, would not show.)
TEST(Form1Fields, TheListCoversEveryMemberOnce) {
  auto f = std::make_unique<Form1>();
  std::vector<Span> spans;
  ForEachField(std::as_const(*f), [&](const FieldInfo& field, const auto& member) {
    spans.push_back(SpanOf(*f, field.name, member));
  });
  std::sort(spans.begin(), spans.end(),
            [](const Span& a, const Span& b) { return a.offset < b.offset; });
  ASSERT_FALSE(spans.empty());
  EXPECT_EQ(spans.front().offset, 0u) << "something before " << spans.front().name;
  for (std::size_t i = 1; i < spans.size(); ++i) {
    const Span& before = spans[i - 1];
    const Span& next = spans[i];
    ASSERT_NE(next.offset, before.offset) << next.name << " is listed twice, or as "
                                          << before.name;
    EXPECT_EQ(next.offset, RoundUp(before.offset + before.size, next.align))
        << "a member between " << before.name << " and " << next.name << " is not listed";
  }
  EXPECT_EQ(RoundUp(spans.back().offset + spans.back().size, alignof(Form1)), sizeof(Form1))
      << "a member after " << spans.back().name << " is not listed";
}

// What the save carries, against the game's own tables: the lords' money and troops are saved,
// their sums are recounted after a load, the general data file gives the generals' abilities,
// and the mode machine, the options' derived pauses and the fixed tables never cross a save.
TEST(Form1Fields, SavedAsTheGameSaves) {
  const struct {
    const char* name;
    bool saved;
  } cases[] = {
      {"KunKane", true},        {"KunSouHei", false},      {"KunSeikaku", false},
      {"BuFuman", true},        {"BuKyuyou", true},        {"BuToujou", true},
      {"BuBuyuu", false},       {"BuChichi", false},       {"Zaiya", true},
      {"ZaiyaSuu", true},       {"ToshiJouhekiGen", false}, {"ToshiJouhouFlg", true},
      {"Doumei", true},         {"ToshiKyori", false},     {"Kobusho", true},
      {"Tsuki", true},          {"NaiseiMsgSpeed", true},  {"NaiseiWait", false},
      {"HoryoShoguuMi", false}, {"GameMode", false},       {"SelToshi", false},
      {"MibunName", false},     {"KouKun", false},         {"SenKeitai", false},
  };
  std::vector<FieldInfo> listed;
  ForEachField(*std::make_unique<Form1>(),
               [&](const FieldInfo& field, auto&) { listed.push_back(field); });
  for (const auto& c : cases) {
    const auto found = std::find_if(listed.begin(), listed.end(), [&](const FieldInfo& field) {
      return std::string(field.name) == c.name;
    });
    ASSERT_NE(found, listed.end()) << c.name;
    EXPECT_EQ(found->saved, c.saved) << c.name;
  }
}

}  // namespace
