// The step machine of a day slot: one call per tick advances YasenStep through the slot's
// checks and stops where there is something to show. Nothing here draws: the battle screen
// shows the step it stopped at.
#pragma once

namespace velmora {

void NextYS();

}  // namespace velmora
