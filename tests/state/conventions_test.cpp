// The arithmetic every rule of the game shares: rounding, truncation and the random numbers.
#include <gtest/gtest.h>

#include "state/conventions.h"

namespace {

// Halves go to the even neighbour in RoundHalfEven (2.5 gives 2, -1.5 gives -2), while Trunc cuts
// toward zero and Floor goes down, so -0.5 gives 0, 0 and -1.
TEST(Conventions, RoundingTruncationAndFloor) {
  struct Case {
    double x;
    std::int64_t round, trunc, floor;
  } cases[] = {{0.5, 0, 0, 0},   {1.5, 2, 1, 1},   {2.5, 2, 2, 2},    {2.6, 3, 2, 2},
               {-0.5, 0, 0, -1}, {-1.5, -2, -1, -2}, {-2.4, -2, -2, -3}};
  for (const Case& c : cases) {
    EXPECT_EQ(velmora::RoundHalfEven(c.x), c.round) << c.x;
    EXPECT_EQ(velmora::Trunc(c.x), c.trunc) << c.x;
    EXPECT_EQ(velmora::Floor(c.x), c.floor) << c.x;
  }
}

TEST(Random, AnEmptyRangeGivesOneAndStillDraws) {
  velmora::Random r;
  r.Seed(9);
  // A bound of 0 or below yields 1, yet draws() still rises by one, as it does for a real range.
  for (int n : {0, -1, -5}) {
    const std::uint64_t before = r.draws();
    EXPECT_EQ(r.Between1And(n), 1) << n;
    EXPECT_EQ(r.draws(), before + 1);
  }
  for (int i = 0; i < 100; ++i) {
    const int v = r.Between1And(6);
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  velmora::Random a, b;
  a.Seed(42);
  b.Seed(42);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
  // Reseeding b with 43 must part its next Rnd from a's sequence under 42.
  b.Seed(43);
  EXPECT_NE(a.Rnd(), b.Rnd());
}

}  // namespace
