// The end of a war: the war's fields cleared, and the battlefield of its city whole again.
#include <gtest/gtest.h>

#include "state/form1.h"
#include "state/scenario_load.h"
#include "state/war_fields.h"

namespace {

using namespace velmora;

TEST(ClearWarHensuu, TheCitysBattlefieldIsWholeAgain) {
  F = Form1{};
  constexpr int kCity = 3;
  ChikeiYomikomi(kCity);
  const auto whole = F.ChikeiSuu;
  // A battle took two tiles and burnt the forest; another city's field is left alone.
  F.SelTo = kCity;
  F.ChikeiSuu[1][kCity] -= 2;
  F.ChikeiSuu[5][kCity] = F.ChikeiSuu[4][kCity];
  F.ChikeiSuu[4][kCity] = 0;
  F.ChikeiSuu[1][kCity + 1] = 1;
  ClearWarHensuu();
  for (int t = 0; t <= 5; ++t) EXPECT_EQ(F.ChikeiSuu[t][kCity], whole[t][kCity]) << t;
  EXPECT_EQ(F.ChikeiSuu[1][kCity + 1], 1);
}

}  // namespace
