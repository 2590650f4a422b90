/*
 * Defines the edition constant this build links in.
 */
#include "engine/edition.h"

namespace velmora {
const Edition kEdition{3, 3, 0, 0, "velmora", "Velmora"};
}
