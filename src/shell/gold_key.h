// The G key: gold for the player's lord while his map or one of its windows is open.
#pragma once

namespace velmora {

void GoldKey(bool Shift, bool Ctrl);

}  // namespace velmora
