#include "geography.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

Point CityCentre(int city) {
  // Marker corners on screen; the marker is 48 x 48 and the map starts at (16,16) of the screen.
  static const int kMarker[kCityCount + 1][2] = {
      {0, 0},     {461, 35},  {388, 88},  {464, 168}, {385, 165}, {282, 186}, {434, 260}, {357, 244},
      {205, 246}, {125, 254}, {47, 175},  {293, 295}, {366, 342}, {221, 335}, {451, 344}, {461, 423},
      {345, 434}, {264, 498}, {209, 411}, {138, 361}, {63, 331},  {39, 448}};
  return {kMarker[city][0] - 16 + 24.0, kMarker[city][1] - 16 + 24.0};
}

const std::vector<std::pair<int, int>>& Roads() {
  static const std::vector<std::pair<int, int>> roads = {
      {1, 2},   {2, 4},   {2, 5},   {3, 4},   {3, 6},   {4, 5},   {4, 7},   {5, 7},
      {5, 8},   {6, 7},   {6, 12},  {6, 14},  {7, 11},  {8, 9},   {8, 11},  {8, 13},
      {9, 10},  {9, 20},  {11, 12}, {11, 13}, {12, 14}, {12, 16}, {13, 18}, {13, 19},
      {14, 15}, {15, 16}, {16, 17}, {16, 18}, {17, 18}, {18, 19}, {19, 20}, {20, 21}};
  return roads;
}

const std::vector<Point>& SeaPolygon() {
  // North to south, with the gulf of Bohai cut in between Beiping and Beihai.
  static const std::vector<Point> sea = {
      {504, 0},   {512, 28},  {506, 58},  {486, 72},  {454, 80},  {436, 98},  {438, 122}, {458, 140},
      {496, 144}, {514, 168}, {512, 208}, {498, 240}, {494, 288}, {506, 322}, {500, 362}, {492, 392},
      {506, 420}, {502, 468}, {488, 508}, {470, 544}, {528, 544}, {528, 0}};
  return sea;
}

const std::vector<Point>& YellowRiver() {
  // From the far west past Wuwei, the great northern bend, north of Chang'an and Luoyang, past
  // Ye and Pingyuan into the gulf.
  static const std::vector<Point> river = {
      {0, 232},   {30, 226},  {70, 214},  {92, 198},  {102, 160}, {126, 132}, {160, 126}, {182, 148},
      {186, 190}, {198, 218}, {240, 224}, {300, 228}, {340, 222}, {380, 208}, {426, 204}, {432, 170},
      {440, 128}};
  return river;
}

const std::vector<Point>& Yangtze() {
  // From the west past Chengdu, between Shangyong and Xiangyang to the north and Changsha to
  // the south, past Chaisang to Jianye and the sea.
  static const std::vector<Point> river = {
      {0, 414},   {34, 424},  {80, 430},  {120, 440}, {170, 452}, {230, 462}, {270, 462}, {310, 470},
      {342, 478}, {386, 470}, {408, 432}, {424, 398}, {448, 386}, {480, 388}, {500, 384}};
  return river;
}

double DistanceToPolyline(const std::vector<Point>& line, double x, double y) {
  double best = 1e9;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i], b = line[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
  }
  return best;
}

}  // namespace assetgen
