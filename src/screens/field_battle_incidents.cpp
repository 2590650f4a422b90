// The special skills, solo attacks, relief forces and duels on screen: shown with the events
// themselves.
#include "screens/field_battle_events.h"

namespace velmora {

void ShowSkillStep() {}
void ShowSoloStep() {}
void ShowReliefStep() {}
void ShowDuelStep() {}
void TokugiShori() {}
void OmakeShori() {}
void EngunKougekiShori() {}

}  // namespace velmora
