// The rectangles of the command buttons, where every screen's hit test looks them up.
#pragma once

namespace velmora {

// Lays every command button out at its place; called with each new game.
void ShokiCommandButtons();

}  // namespace velmora
