// Special skills: for now none is used. Replaced by the skills themselves.
#include "field/skills.h"

namespace velmora {

bool TokugiCheck() { return false; }
void TokugiJikkou() {}

}  // namespace velmora
