// The night on screen: shown with the night battle itself.
#include "screens/field_battle_events.h"

namespace velmora {

void ShowNightStep() {}

}  // namespace velmora
