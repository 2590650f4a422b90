// What the screen shows as the mouse moves over it, before any click.
#pragma once

namespace velmora {

// The feedback of the current mode for the mouse now at (X, Y).
void HoverFeedback(int X, int Y);

}  // namespace velmora
