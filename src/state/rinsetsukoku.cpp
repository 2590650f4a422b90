/*
 * Fills each city's four neighbour slots from a fixed table with one row per city; row 0 is
 * unused.
 */
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {

void Rinsetsukoku() {
  // Up to four neighbours per city; 0 is an empty slot.
  static constexpr u8 kNeighbours[kToshiLast + 1][4] = {
      {},           {2, 0, 0, 0},   {1, 4, 5, 0},    {4, 6, 0, 0},    {2, 3, 5, 7},
      {2, 4, 7, 8}, {3, 7, 12, 14}, {4, 5, 6, 11},   {5, 9, 11, 13},  {8, 10, 20, 0},
      {9, 0, 0, 0}, {7, 8, 12, 13}, {6, 11, 14, 16}, {8, 11, 18, 19}, {6, 12, 15, 0},
      {14, 16, 0, 0}, {12, 15, 17, 18}, {16, 18, 0, 0}, {13, 16, 17, 19}, {13, 18, 20, 0},
      {9, 19, 21, 0}, {20, 0, 0, 0}};
  // The state's table is indexed slot first, then city, which is the transpose of kNeighbours.
  for (int c = 1; c <= kToshiLast; ++c)
    for (int slot = 0; slot <= 3; ++slot) F.ToshiRinsetsu[slot][c] = kNeighbours[c][slot];
}

}  // namespace velmora
