/*
 * Defines the single game-state object, reachable elsewhere only through the reference F.
 */
#include "state/form1.h"

namespace velmora {
namespace {
Form1 theForm;
}
Form1& F = theForm;
}  // namespace velmora
