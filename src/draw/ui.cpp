#include "draw/ui.h"

namespace velmora {
namespace {
Ui theUi;
}
Ui& U = theUi;
}  // namespace velmora
