// A field written by its name, as a script's `set` does: scalars, one and two indexes, and each
// way a line can be wrong, which leaves the state as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "state/form1.h"
#include "state/form1_set.h"

namespace {

using velmora::Form1;
using velmora::SetField;

// SetField returns true when it writes, and otherwise fills error, which is streamed here on
// failure.
TEST(SetField, WritesScalarsAndIndexedFields) {
  auto f = std::make_unique<Form1>();
  std::string error;
  EXPECT_TRUE(SetField(*f, "Nen", 49, error)) << error;
  // The lowest 32-bit value. The expectation below writes it as -2147483647 - 1 because 2147483648
  // alone does not fit an int literal.
  EXPECT_TRUE(SetField(*f, "KunKane[3]", -2147483648LL, error)) << error;
  EXPECT_TRUE(SetField(*f, "Doumei[2][5]", 1, error)) << error;
  EXPECT_TRUE(SetField(*f, "ShutsugekiFlg", 1, error)) << error;
  EXPECT_EQ(f->Nen, 49);
  EXPECT_EQ(f->KunKane[3], -2147483647 - 1);
  EXPECT_EQ(f->Doumei[2][5], 1);
  EXPECT_EQ(f->Doumei[5][2], 0) << "no recount, no symmetry: one field, as named";
  EXPECT_TRUE(f->ShutsugekiFlg);

  // "*" stands for every index of its place.
  EXPECT_TRUE(SetField(*f, "BuSingen[*][7]", 22, error)) << error;
  // Two wildcards fill the whole 16-by-16 table; [15][0] is checked as one of its corners.
  EXPECT_TRUE(SetField(*f, "Doumei[*][*]", 1, error)) << error;
  EXPECT_EQ(f->BuSingen[0][7], 22);
  EXPECT_EQ(f->BuSingen[20][7], 22);
  // Only the second index, 7, was named, so index 8 keeps its 0.
  EXPECT_EQ(f->BuSingen[20][8], 0);
  EXPECT_EQ(f->Doumei[15][0], 1);
}

// Each bad path or value must be refused, with an error containing the expected words, and it must
// leave the state equal to a copy taken before the call.
TEST(SetField, RefusesWhatIsNoFieldOrDoesNotFit) {
  struct Case {
    const char* fieldPath;
    long long value;
    const char* says;
  } cases[] = {
      {"Nenn", 1, "no field named Nenn"},
      {"Nen", 256, "does not fit Nen (0..255)"},
      {"Nen", -1, "does not fit"},
      {"KunKane[16]", 1, "index 16 is past its last, 15"},
      {"KunKane", 1, "takes 1 index"},
      {"Nen[1]", 1, "takes 0 index"},
      {"Doumei[2]", 1, "takes 2 index"},
      {"Doumei[2][5][1]", 1, "takes 2 index"},
      {"KunKane[x]", 1, "no field name with [index]es"},
      {"KunKane[3", 1, "no field name with [index]es"},
      {"KunKane[-1]", 1, "no field name with [index]es"},
      {"BuName[3]", 1, "holds a text"},
      {"ShutsugekiFlg", 2, "does not fit"},
      {"[3]", 1, "no field name"},
      {"Doumei[*][16]", 1, "index 16 is past its last, 15"},
      {"Nen[*]", 1, "takes 0 index"},
      {"BuSingen[*][*]", 1LL << 40, "does not fit"},
      {"KunKane[**]", 1, "no field name with [index]es"},
  };
  for (const Case& c : cases) {
    // A fresh state for each case, so a write left behind by one case cannot hide another.
    auto f = std::make_unique<Form1>();
    const auto before = std::make_unique<Form1>(*f);
    std::string error;
    EXPECT_FALSE(SetField(*f, c.fieldPath, c.value, error)) << c.fieldPath;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.fieldPath << ": " << error;
    // With BuSingen[*][*] and a value of 1 << 40, this comparison also shows that no element was
    // written before the refusal.
    EXPECT_TRUE(*f == *before) << c.fieldPath;
  }
}

}  // namespace
