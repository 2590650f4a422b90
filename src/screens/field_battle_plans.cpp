// The plans' steps on screen: shown with the plans themselves.
#include "screens/field_battle_events.h"

namespace velmora {

void ShowPlanStep() {}
void GunsiShori() {}

}  // namespace velmora
