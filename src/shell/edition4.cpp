/*
 * Defines this build's edition record: its numbers and its two names.
 */
#include "engine/edition.h"

namespace velmora {
const Edition kEdition{4, 4, 0, 0, "velmora-vavir", "Velmora Vavir"};
}
