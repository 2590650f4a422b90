// The formation chart: both armies' nine blocks in a small picture, moving into their new
// formation after each event with its casualties floating away.
#pragma once

#include <string>

namespace velmora {

// Prepares the chart for message 700: the figures, the blocks' new places and the first
// picture; then both sides' SishaSuu = 0.
void Jinkeizu();
void HenkanJinkei();
void JinkeiYomikomi();
// The chart's animation, after message 700 has slid in.
void JinIdo();
// The chart's caption; *x0 is the half it stands in (0 left, 160 right).
std::string JinkeiStr(int* x0);

}  // namespace velmora
