// The siege's phase machine: one call advances KoujouPhase through the day's decisions until a
// phase that has something to show. Nothing here draws: the siege screen does each phase's work.
#pragma once

namespace velmora {

void NextKT();

}  // namespace velmora
