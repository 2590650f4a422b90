// The small map of a proposal: the land at 1/2.3 of the map's scale with every city's owner and
// scale, the roads, the acting lord's capital and the cities the proposal concerns, and the lord,
// general and city it names.
#pragma once

#include <utility>
#include <vector>

namespace velmora {

// Draws it into the work buffer below the proposer's face window, for the proposal in hand
// (SingenNow) of NowKun with its subjects SelKun, SelKun2, SelBu, SelTo and SelTo2.
void MiniToshiHyouji();

// The roads: every pair of neighbouring cities once, the lower number first.
std::vector<std::pair<int, int>> MiniRoads();

// Its window, in 16-pixel cells.
inline constexpr int kMiniWindowX1 = 5, kMiniWindowY1 = 17, kMiniWindowX2 = 29, kMiniWindowY2 = 34;

}  // namespace velmora
