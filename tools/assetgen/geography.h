// The land of the game in map pixels (the 528 x 544 map; a screen position minus 16): the
// city centres, the roads between neighbours, the east coast and the two great rivers.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "draw.h"

namespace assetgen {

constexpr int kMapWidth = 528;
constexpr int kMapHeight = 544;
constexpr int kCityCount = 21;

// The centre of city c's 48 x 48 marker, c = 1..21 (index 0 unused).
Point CityCentre(int city);
const std::vector<std::pair<int, int>>& Roads();
// The sea: east of the coastline, closed along the right edge of the map.
const std::vector<Point>& SeaPolygon();
const std::vector<Point>& YellowRiver();
const std::vector<Point>& Yangtze();

double DistanceToPolyline(const std::vector<Point>& line, double x, double y);

}  // namespace assetgen
