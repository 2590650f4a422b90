/*
 * Places each city's map marker at its fixed x, y position, one table row per city.
 */
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {

void ShokiZahyou() {
  // Row 0 is unused, so that row c is city c, x first.
  static constexpr i16 kMarkers[kToshiLast + 1][2] = {
      {0, 0},     {461, 35},  {388, 88},  {464, 168}, {385, 165}, {282, 186}, {434, 260},
      {357, 244}, {205, 246}, {125, 254}, {47, 175},  {293, 295}, {366, 342}, {221, 335},
      {451, 344}, {461, 423}, {345, 434}, {264, 498}, {209, 411}, {138, 361}, {63, 331},
      {39, 448}};
  for (int c = 1; c <= kToshiLast; ++c) {
    F.ToshiX[c] = kMarkers[c][0];
    F.ToshiY[c] = kMarkers[c][1];
  }
}

}  // namespace velmora
