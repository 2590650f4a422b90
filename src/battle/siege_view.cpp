/*
 * Holds the one SiegeView behind SV and resets its animation state.
 */
#include "battle/siege_view.h"

#include "battle/siege_screen.h"

namespace velmora {
namespace {
SiegeView theView;
}
SiegeView& SV = theView;

void KojoSyokiHensuSet() {
  F.KoujouGrKind = 0;
  SV.HashigoY.fill(siege_tables::kHashigoFoot);
}

}  // namespace velmora
