// The pause, and the random pace of the clocks.
#pragma once

namespace velmora {

// The pause: more than Ms milliseconds, cut short while the space key is held.
void Matsu(int Ms);
// The next interval of a clock that runs at a random pace: 300..750 ms in steps of 50.
int KetteiNextInterval();

}  // namespace velmora
