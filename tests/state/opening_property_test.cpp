// The scenario's values taken together: whatever general file the loader accepts, the new game
// it gives keeps every rule of the state; the files it refuses are told why.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "scenario_copy.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/launch.h"
#include "state/new_game.h"

namespace velmora {
namespace {

constexpr int kFields = 18;

class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Form1{};
    Launch().seed = 5;
  }
  void TearDown() override { Launch().seed.reset(); }

  // Sets up a new game as the program does; on success, the broken rules (none, it is hoped).
  static bool Start(std::string& error, std::vector<std::string>& broken) {
    F = Form1{};
    if (!SetUpNewGame(error)) return false;
    RecountAfterNewGame();
    broken = CheckInvariants(F);
    // The checker sees a general in two places; a general in none was dropped from the game.
    std::vector<bool> placed(kBushoLast + 1);
    for (int k = 1; k <= kKunLast; ++k)
      for (int p = 1; p <= F.KunBushoSuu[k]; ++p) placed[F.KunBusho[p][k]] = true;
    for (int c = 1; c <= kToshiLast; ++c)
      for (int p = 1; p <= F.ZaiyaSuu[c]; ++p) placed[F.Zaiya[p][c]] = true;
    for (int p = 1; p <= F.TaikiSuu; ++p) placed[std::size_t(F.Taiki[p])] = true;
    for (int p = 1; p <= F.KobushoSuu; ++p) placed[std::size_t(F.Kobusho[p])] = true;
    for (int g = 1; g <= 200; ++g)
      if (!placed[std::size_t(g)]) broken.push_back("general " + std::to_string(g) + " is nowhere");
    return true;
  }
};

// The general file with every value drawn inside its field's range. The draws lean towards the
// edges the rules between fields care about: lords of another status, many sons, many generals
// from one city.
std::vector<std::string> RandomGenerals(std::mt19937_64& rng) {
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  const bool lordsStayLords = pick(0, 3) != 0;
  const int sonPercent = int(pick(0, 3)) * 30;    // 0, 30, 60 or 90 % have a father
  const int waitPercent = int(pick(0, 2)) * 40;   // 0, 40 or 80 % wait for their year
  const int homeCities = pick(0, 1) ? 21 : 2;     // spread, or crowded into two cities
  const std::int64_t lords[] = {1, 3, 14, 16, 20, 24, 31, 39, 51, 56, 59, 63, 65, 72, 81};
  std::vector<std::string> values;
  for (int g = 1; g <= kBushoLast; ++g) {
    bool lord = false;
    for (std::int64_t l : lords) lord = lord || l == g;
    const std::int64_t v[kFields] = {
        lord && lordsStayLords ? 1 : pick(1, 6),                  // BuMibun
        pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6), pick(0, 6),  // ratings
        pick(1, homeCities),                                      // BuShusshin
        pick(0, 99) < sonPercent ? pick(1, kBushoLast) : 0,       // BuChichi
        pick(-32768, 32767),                                      // BuFumanGen
        pick(0, 10), pick(0, 255), pick(0, 255),                  // BuKuchou, BuSekkyoku, BuYobi
        pick(1, 6), pick(0, 5), pick(0, 6),                       // BuSenpou, BuHeishu, BuTokugi
        pick(0, 99) < waitPercent ? pick(-32768, 32767) : 0,      // BuToujou
        pick(0, 255), pick(0, 255),                               // BuTousou, BuKousaku
    };
    for (std::int64_t x : v) values.push_back(std::to_string(x));
  }
  return values;
}

TEST_F(Opening, AnyGeneralFileTheLoaderAcceptsGivesAGameThatKeepsTheRules) {
  std::mt19937_64 rng(20260101);
  int accepted = 0, refused = 0;
  for (int run = 0; run < 80; ++run) {
    ScenarioCopy copy;
    copy.WriteValues("dat2/BS1.dat", RandomGenerals(rng), ",");
    std::string error;
    std::vector<std::string> broken;
    if (!Start(error, broken)) {
      ++refused;
      EXPECT_NE(error.find(copy / "dat2/BS1.dat"), std::string::npos) << error;
      continue;
    }
    ++accepted;
    for (const std::string& rule : broken) ADD_FAILURE() << "run " << run << ": " << rule;
  }
  // Both sides of the line were tried.
  EXPECT_GT(accepted, 10);
  EXPECT_GT(refused, 10);
}

// Files whose every value is in range but which would break the game, as found by the test above.
TEST_F(Opening, ValuesThatBreakTheGameTogetherAreRefused) {
  const struct {
    const char* what;
    std::vector<std::pair<std::size_t, const char*>> values;  // (position from 1, value)
    int range;  // the same value for every 18th position from .first to this, when not 0
    const char* fault;
  } cases[] = {
      {"lord 1 of status 2", {{1, "2"}}, 0, "general 1 is lord 1 but has status 2"},
      {"lord 15 a strategist", {{80 * kFields + 1, "5"}}, 0, "general 81 is lord 15"},
      {"111 sons", {{89 * kFields + 8, "1"}}, 200, "111 generals have a father"},
      {"111 free generals from one city",
       {{89 * kFields + 7, "5"}, {89 * kFields + 8, "0"}, {89 * kFields + 16, "0"}}, 200,
       "111 free generals come from city 5"},
  };
  for (const auto& c : cases) {
    ScenarioCopy copy;
    std::vector<std::string> values = copy.Values("dat2/BS1.dat");
    for (const auto& [position, value] : c.values) {
      const int last = c.range == 0 ? int((position - 1) / kFields) + 1 : c.range;
      for (std::size_t p = position; int((p - 1) / kFields) + 1 <= last; p += kFields)
        values.at(p - 1) = value;
    }
    copy.WriteValues("dat2/BS1.dat", values, ",");
    std::string error;
    std::vector<std::string> broken;
    EXPECT_FALSE(Start(error, broken)) << c.what;
    EXPECT_NE(error.find(copy / "dat2/BS1.dat"), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
}

}  // namespace
}  // namespace velmora
