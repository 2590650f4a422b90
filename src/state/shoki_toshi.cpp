/*
 * Sets each of the 21 cities to its opening owner, size and size ceiling, wall and wall limit,
 * then reads the city names. Its result is the name read's. The values are written before the
 * read, so a failed read still leaves them set in F.
 */
#include "state/form1.h"
#include "state/new_game.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {

// One row of kCities; kun is the owning lord's number, and jouheki fills both the wall and its
// current ceiling.
struct Opening {
  u8 kun;
  i16 kibo, kiboMax, jouheki, jouhekiGen;
};

// Cities 1..21 as the campaign opens; each wall starts at its present ceiling.
constexpr Opening kCities[kToshiLast + 1] = {
    {},
    {1, 6, 10, 350, 600},   {2, 8, 18, 280, 550},   {3, 7, 15, 230, 450},
    {4, 6, 9, 220, 400},    {5, 9, 20, 240, 500},   {6, 7, 15, 240, 450},
    {7, 5, 9, 220, 400},    {8, 12, 23, 400, 700},  {8, 6, 18, 380, 600},
    {9, 6, 10, 320, 550},   {7, 7, 25, 320, 700},   {10, 6, 9, 260, 500},
    {11, 8, 18, 240, 450},  {10, 6, 22, 280, 700},  {12, 7, 16, 230, 450},
    {13, 6, 13, 240, 550},  {13, 6, 12, 240, 450},  {14, 9, 25, 280, 550},
    {14, 5, 9, 220, 400},   {15, 5, 12, 420, 800},  {15, 7, 18, 350, 800},
};

}  // namespace

bool ShokiToshi(std::string& error) {
  for (int c = 1; c <= kToshiLast; ++c) {
    const Opening& o = kCities[c];
    F.ToshiKun[c] = o.kun;
    F.ToshiKibo[c] = o.kibo;
    F.ToshiKiboMax[c] = o.kiboMax;
    F.ToshiJouheki[c] = o.jouheki;
    F.ToshiJouhekiMax[c] = o.jouheki;
    F.ToshiJouhekiGen[c] = o.jouhekiGen;
  }
  // The names come from TEXT 103 or 102 by F.ShinarioNo, so the scenario code must be set before
  // this call.
  return ToshiMeiYomikomi(error);
}

}  // namespace velmora
