// The computer attacker's choices in a siege, and the castle lord's answer to a call to
// surrender.
#pragma once

#include "state/form1.h"

namespace velmora {

// The command for the day: 1 force, 2 gate, 3 starve, 4 call to surrender (0 none).
u8 KoujouAlgo();
// True when the computer attacker gives up the siege.
bool KoujouTaikyakuAlgo();
// True when the castle lord accepts the call to surrender.
bool KoufukuKankoku();

}  // namespace velmora
