#include "battle/siege_view.h"

#include "battle/siege_screen.h"

namespace velmora {
namespace {
SiegeView theView;
}
SiegeView& SV = theView;

void SetKoujouHnsu() {
  // The animation's tables never change: they are built at compile time (siege_tables), so
  // there is nothing left to fill when the war's tables are built.
}

void KojoSyokiHensuSet() {
  F.KoujouGrKind = 0;
  SV.HashigoY.fill(siege_tables::kHashigoFoot);
}

}  // namespace velmora
