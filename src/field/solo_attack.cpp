// Solo attacks: for now none. Replaced by the attacks themselves.
#include "field/solo_attack.h"

namespace velmora {

bool OmakeKougekiCheck() { return false; }
void OmakeKougeki() {}

}  // namespace velmora
