#include "shell/script_targets.h"

namespace velmora {

// The command rectangles and the city markers join in with the map and its windows.
bool CommandCentre(int, int&, int&) { return false; }
bool CityCentre(int, int&, int&) { return false; }

}  // namespace velmora
