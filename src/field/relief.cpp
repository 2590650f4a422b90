// Relief forces: for now none comes. Replaced by the relief forces themselves.
#include "field/relief.h"

namespace velmora {

int EngunKougekiCheck() { return 0; }
void EngunKougeki() {}

}  // namespace velmora
