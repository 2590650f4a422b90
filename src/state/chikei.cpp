#include "state/scenario_load.h"

namespace velmora {
namespace {

// Per city, the tenths of its battlefield of each terrain kind 1..5 (野 山 川 森 燃), left to
// right; a 9 stands for a whole field of ten tiles.
constexpr const char* kChikei[kToshiLast + 1] = {
    "00000", "09000", "70030", "40330", "90000", "53200", "40330", "40060", "43030",
    "34030", "05050", "90000", "30700", "43030", "30700", "70300", "00900", "43030",
    "50050", "52030", "28000", "09000"};

}  // namespace

void ChikeiYomikomi(int To1) {
  if (To1 < 1 || To1 > kToshiLast) return;
  F.ChikeiSuu[0][To1] = 0;
  for (int k = 1; k <= 5; ++k) {
    const int digit = kChikei[To1][k - 1] - '0';
    F.ChikeiSuu[k][To1] = digit == 9 ? 10 : digit;
  }
}

}  // namespace velmora
