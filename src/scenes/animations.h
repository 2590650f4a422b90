// The opening animations of the scenes: each step shows a little more of the work buffer on the
// screen and waits 20 ms, so a window grows into place; holding space cuts the waits short.
#pragma once

#include <string_view>

#include "scenes/layouts.h"

namespace velmora {

// The window rises from below: its rows from Top (128 for F and the title, 176 for F2).
void RiseAnimation(int Top = 128);
// The action panel of P rises into place.
void PanelRiseAnimation();
// The strip of S unrolls downwards from its bottom edge.
void UnrollAnimation();
// The black plate of B lifts up from its bottom.
void LiftAnimation();
// The plate opens sideways from its middle column over the rows Top..Bottom.
void WidenAnimation(int Top = 192, int Bottom = 271);

// The caption card of the proposals and the alliance news: the plate of B widens open, the
// caption rises into it and fades away. The outcome is then written by the caller.
void CaptionCard(std::string_view Caption);

}  // namespace velmora
