// The formation chart's figures: where each of an army's nine blocks stands in each of the
// twenty figures, as offsets from the centre of the chart for the attacker (the defender's figure
// is the same turned round the centre). Blocks 0..2 are the left wing, 3..5 the commander's
// unit, 6..8 the right wing.
#pragma once

#include <array>

namespace velmora {

struct BlockOffset {
  int x, y;
};
using FormationFigure = std::array<BlockOffset, 9>;

inline constexpr int kFormationFigures = 20;

inline constexpr std::array<FormationFigure, kFormationFigures> kFormationTable = {{
    // 0: drawn back
    {{{-96, -56}, {-112, -68}, {-112, -44}, {-96, -8}, {-112, -20}, {-112, 4}, {-96, 40},
      {-112, 28}, {-112, 52}}},
    // 1: advancing
    {{{-32, -56}, {-48, -68}, {-48, -44}, {-32, -8}, {-48, -20}, {-48, 4}, {-36, 40}, {-48, 28},
      {-48, 52}}},
    // 2: charge
    {{{-52, -36}, {-68, -48}, {-68, -24}, {-20, -8}, {-36, -20}, {-36, 4}, {-52, 20}, {-68, 8},
      {-68, 32}}},
    // 3: all-out attack
    {{{-32, -60}, {-32, -76}, {-32, -44}, {-32, -8}, {-32, -24}, {-32, 8}, {-32, 44}, {-32, 28},
      {-32, 60}}},
    // 4: encircling
    {{{-16, -60}, {4, -72}, {-32, -48}, {-52, -8}, {-44, -28}, {-44, 12}, {-16, 44}, {-32, 32},
      {4, 56}}},
    // 5: breaking through
    {{{-48, -24}, {-32, -16}, {-64, -16}, {-48, -8}, {-16, -8}, {-80, -8}, {-48, 8}, {-32, 0},
      {-64, 0}}},
    // 6..8: striking at the enemy's right wing, left wing, commander
    {{{-24, -56}, {-40, -72}, {-40, -40}, {-64, -32}, {-60, -56}, {-60, -8}, {-44, 36},
      {-52, 12}, {-36, 60}}},
    {{{-44, -52}, {-36, -72}, {-52, -28}, {-64, 16}, {-60, -8}, {-60, 40}, {-24, 40}, {-40, 24},
      {-40, 56}}},
    {{{-48, -48}, {-40, -68}, {-56, -28}, {-24, -8}, {-40, -20}, {-40, 4}, {-48, 32}, {-56, 12},
      {-40, 52}}},
    // 9..11: strengthening the right wing, the left wing, the commander the enemy aims at
    {{{-36, -48}, {-32, -64}, {-40, -32}, {-48, 0}, {-48, -16}, {-48, 16}, {-48, 40}, {-28, 28},
      {-28, 52}}},
    {{{-48, -56}, {-28, -68}, {-28, -44}, {-48, -16}, {-48, -32}, {-48, 0}, {-36, 32}, {-40, 16},
      {-32, 48}}},
    {{{-44, -48}, {-40, -64}, {-48, -32}, {-48, -8}, {-32, -20}, {-32, 4}, {-44, 32}, {-48, 16},
      {-40, 48}}},
    // 12: defending
    {{{-64, -44}, {-44, -32}, {-84, -32}, {-64, -8}, {-32, -8}, {-96, -8}, {-64, 28}, {-44, 16},
      {-84, 16}}},
    // 13: defending and countering
    {{{-48, -52}, {-32, -64}, {-32, -40}, {-48, -8}, {-32, -20}, {-32, 4}, {-48, 36}, {-32, 24},
      {-32, 48}}},
    // 14: encircling, broken through
    {{{-16, -64}, {0, -76}, {-28, -48}, {-64, -16}, {-44, -28}, {-48, 16}, {-16, 40}, {-32, 24},
      {0, 56}}},
    // 15: broken through
    {{{0, -24}, {16, -16}, {-16, -16}, {0, -8}, {32, -8}, {-32, -8}, {0, 8}, {16, 0}, {-16, 4}}},
    // 16: parrying
    {{{-56, -64}, {-32, -80}, {-32, -48}, {-56, -8}, {-32, -24}, {-32, 8}, {-56, 48}, {-32, 32},
      {-32, 64}}},
    // 17: no order takes it; it stands as the drawn-back figure
    {{{-96, -56}, {-112, -68}, {-112, -44}, {-96, -8}, {-112, -20}, {-112, 4}, {-96, 40},
      {-112, 28}, {-112, 52}}},
    // 18: the strategist's plan
    {{{-68, -56}, {-52, -48}, {-44, -32}, {-36, -16}, {-88, -8}, {-36, 0}, {-44, 16}, {-52, 32},
      {-68, 40}}},
    // 19: shooting arrows
    {{{-32, -64}, {-48, -56}, {-60, -44}, {-64, -28}, {-72, -8}, {-64, 12}, {-60, 28}, {-48, 40},
      {-32, 48}}},
}};

// The chart's colour of each terrain under an army (1 plain .. 5 burning forest).
struct ChartColour {
  int r, g, b;
};
inline constexpr std::array<ChartColour, 6> kChartTerrain = {
    {{0, 0, 0}, {20, 90, 20}, {80, 0, 40}, {0, 0, 80}, {0, 50, 0}, {150, 0, 0}}};

}  // namespace velmora
