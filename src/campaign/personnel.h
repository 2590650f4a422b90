// The generals' rest.
#pragma once

namespace velmora {

// One rest step for every general of lord kun: each below 6 gains a level.
void Kyukei(int kun);

}  // namespace velmora
