// Lines and boxes: which pixels the pen covers at its ends, corners and widths.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/surface.h"

namespace {

using plat::DrawBox;
using plat::DrawLine;
using plat::FillBox;
using plat::Pixel;
using plat::Surface;

using Points = std::set<std::pair<int, int>>;

// Painted collects exactly the pixels equal to kInk, so these tests rely on a new Surface holding
// no pixel of this value.
constexpr Pixel kInk = 0xF0E0D0;

// The set orders points by x and then y, so EXPECT_EQ compares painted pixels regardless of the
// order they were drawn in.
Points Painted(const Surface& s) {
  Points p;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.at(x, y) == kInk) p.insert({x, y});
  return p;
}

// Every pixel of the inclusive rectangle, corners in any order.
Points Block(int x1, int y1, int x2, int y2) {
  Points p;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) p.insert({x, y});
  return p;
}

// Minus is a set difference, used to hollow out outlines. For example, Block(2, 3, 7, 9) minus
// Block(3, 4, 6, 8) leaves the one-pixel ring of the box.
Points Minus(Points a, const Points& b) {
  for (const auto& q : b) a.erase(q);
  return a;
}

// Each call draws on a fresh 24x24 surface, so anything outside 0..23 on either axis is clipped
// away.
Points Line(int x1, int y1, int x2, int y2, int width = 1) {
  Surface s(24, 24);
  DrawLine(s, x1, y1, x2, y2, kInk, width);
  return Painted(s);
}

// The second point is never painted, whichever way the line runs. Rightward 2..8 paints x 2..7,
// leftward 8..2 paints x 3..8, and a line of no length paints nothing.
TEST(SurfaceLine, StraightLinesStopShortOfTheirEnd) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    Points expected;
  };
  const Case cases[] = {
      {"rightward", 2, 5, 8, 5, Block(2, 5, 7, 5)},
      {"leftward", 8, 5, 2, 5, Block(3, 5, 8, 5)},
      {"downward", 5, 2, 5, 8, Block(5, 2, 5, 7)},
      {"upward", 5, 8, 5, 2, Block(5, 3, 5, 8)},
      {"one step", 4, 4, 5, 4, Block(4, 4, 4, 4)},
      {"no length", 4, 4, 4, 4, {}},
      {"diagonal", 2, 2, 7, 7, {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      {"anti-diagonal", 7, 2, 2, 7, {{7, 2}, {6, 3}, {5, 4}, {4, 5}, {3, 6}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Line(c.x1, c.y1, c.x2, c.y2), c.expected) << c.what;
}

// The clock hand points anywhere: every line must have one pixel per step along its longer
// axis, the nearest one to the ideal line, starting at the start and never reaching the end.
TEST(SurfaceLine, SlopedLinesFollowTheIdealLine) {
  // From (12, 12) the ends reach into every quadrant. The others run corner to edge or climb a
  // single row over eight steps.
  const int ends[][4] = {{12, 12, 3, 19}, {12, 12, 15, 2}, {12, 12, 21, 16}, {12, 12, 1, 9},
                         {0, 0, 23, 5},   {23, 23, 18, 0}, {12, 12, 20, 13}, {3, 20, 4, 1}};
  for (const auto& e : ends) {
    const int x1 = e[0], y1 = e[1], x2 = e[2], y2 = e[3];
    const int dx = x2 - x1, dy = y2 - y1;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Points got = Line(x1, y1, x2, y2);
    // There is one pixel per step of the longer axis. For example, (12, 12)-(3, 19) has dx -9 and
    // dy 7, so it paints 9 pixels.
    EXPECT_EQ(int(got.size()), std::max(std::abs(dx), std::abs(dy)));
    EXPECT_TRUE(got.count({x1, y1}));
    EXPECT_FALSE(got.count({x2, y2}));
    for (const auto& [x, y] : got) {
      // along is the fraction of the major axis covered, 0 at the start. It stays below 1 because
      // the end pixel is never drawn.
      const double along = xMajor ? double(x - x1) / dx : double(y - y1) / dy;
      EXPECT_GE(along, 0.0);
      EXPECT_LT(along, 1.0);
      const double ideal = xMajor ? y1 + along * dy : x1 + along * dx;
      // The minor coordinate may lie up to half a pixel from the ideal, so either pixel is
      // accepted on an exact tie.
      EXPECT_LE(std::abs((xMajor ? y : x) - ideal), 0.5)
          << x << "," << y << " of " << x1 << "," << y1 << "-" << x2 << "," << y2;
    }
  }
}

TEST(SurfaceLine, WidthTwoAddsTheNeighbourAboveOrLeft) {
  // Width two adds the row above a horizontal line (y 4) and the column left of a vertical one (x
  // 4), in both directions.
  EXPECT_EQ(Line(2, 5, 8, 5, 2), Block(2, 4, 7, 5));
  EXPECT_EQ(Line(8, 5, 2, 5, 2), Block(3, 4, 8, 5));
  EXPECT_EQ(Line(5, 2, 5, 8, 2), Block(4, 2, 5, 7));
  EXPECT_EQ(Line(5, 8, 5, 2, 2), Block(4, 3, 5, 8));
  // A sloped line keeps its own pixels and gains the neighbour across its longer axis.
  const int ends[][4] = {{12, 12, 3, 19}, {12, 12, 15, 2}, {12, 12, 21, 16}, {12, 12, 1, 9}};
  for (const auto& e : ends) {
    const bool xMajor = std::abs(e[2] - e[0]) >= std::abs(e[3] - e[1]);
    Points expected;
    for (const auto& [x, y] : Line(e[0], e[1], e[2], e[3])) {
      expected.insert({x, y});
      // For an x-major line the added pixel is the one above each drawn pixel; for a y-major line
      // it is the one to the left.
      expected.insert(xMajor ? std::pair{x, y - 1} : std::pair{x - 1, y});
    }
    EXPECT_EQ(Line(e[0], e[1], e[2], e[3], 2), expected);
  }
}

TEST(SurfaceLine, FarEndPointsAreClippedQuickly) {
  // Ends far outside the surface are clipped before drawing. A diagonal across the whole int range
  // paints the same as (0, 0)-(24, 24). The segment (30, 30)-(40, 2) lies wholly right of x 23, so
  // it paints nothing.
  EXPECT_EQ(Line(-1000000000, 5, 1000000000, 5), Block(0, 5, 23, 5));
  EXPECT_EQ(Line(INT_MIN, INT_MIN, INT_MAX, INT_MAX), Line(0, 0, 24, 24));
  EXPECT_EQ(Line(30, 30, 40, 2), Points{});
}

TEST(SurfaceBox, OutlineCoversBothCornersWhateverTheirOrder) {
  const Points expected = Minus(Block(2, 3, 7, 9), Block(3, 4, 6, 8));
  // The same box is given by both diagonals, each in both directions.
  const int corners[][4] = {{2, 3, 7, 9}, {7, 9, 2, 3}, {7, 3, 2, 9}, {2, 9, 7, 3}};
  for (const auto& c : corners) {
    Surface s(24, 24);
    DrawBox(s, c[0], c[1], c[2], c[3], kInk);
    EXPECT_EQ(Painted(s), expected) << c[0] << "," << c[1] << "-" << c[2] << "," << c[3];
  }
}

TEST(SurfaceBox, WidthTwoPenIsCentredOnTheEdge) {
  // Each edge gains the pixel above or left of it: outside the box at the top and left edges,
  // inside it at the bottom and right ones.
  Surface s(24, 24);
  // The corners come reversed, so the box spans x 2..9 and y 3..12. The top and left edges gain y
  // 2 and x 1, while the bottom and right edges gain y 11 and x 8. That leaves a hollow of x 3..7
  // and y 4..10.
  DrawBox(s, 9, 12, 2, 3, kInk, 2);
  EXPECT_EQ(Painted(s), Minus(Block(1, 2, 9, 12), Block(3, 4, 7, 10)));
}

TEST(SurfaceBox, DegenerateBoxes) {
  struct Case {
    int x1, y1, x2, y2, width;
    Points expected;
  };
  // Unlike DrawLine, a box includes both ends: a single point paints one pixel and a flat box
  // paints 2..8. With width two, the point (4, 4) grows up and left to the square 3..4.
  const Case cases[] = {
      {4, 4, 4, 4, 1, Block(4, 4, 4, 4)},
      {2, 4, 8, 4, 1, Block(2, 4, 8, 4)},
      {4, 4, 4, 4, 2, Block(3, 3, 4, 4)},
      {4, 4, 5, 5, 2, Block(3, 3, 5, 5)},
      {-5, -5, 30, 30, 1, {}},  // the outline lies wholly off the surface
  };
  for (const Case& c : cases) {
    Surface s(24, 24);
    DrawBox(s, c.x1, c.y1, c.x2, c.y2, kInk, c.width);
    EXPECT_EQ(Painted(s), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
  }
}

TEST(SurfaceBox, FillIsInclusiveAndClipped) {
  struct Case {
    int x1, y1, x2, y2;
    Points expected;
  };
  const Case cases[] = {
      {2, 3, 5, 6, Block(2, 3, 5, 6)},
      {5, 6, 2, 3, Block(2, 3, 5, 6)},
      {-5, -5, 2, 2, Block(0, 0, 2, 2)},
      {20, 21, 40, 40, Block(20, 21, 23, 23)},
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Block(0, 0, 23, 23)},
      {30, 30, 40, 40, {}},
  };
  for (const Case& c : cases) {
    Surface s(24, 24);
    const auto before = s.generation();
    FillBox(s, c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(Painted(s), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    // The generation advances exactly when at least one pixel was written. A fill clipped away
    // entirely, like (30, 30)-(40, 40), leaves it unchanged.
    EXPECT_EQ(s.generation() > before, !c.expected.empty());
  }
}

}  // namespace
