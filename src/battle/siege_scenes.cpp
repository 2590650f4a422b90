/*
 * Builds the siege screen: background composed, copied into the work buffer, pieces drawn.
 */
#include "battle/siege_scenes.h"

#include "battle/siege_screen.h"
#include "draw/drawing.h"

namespace velmora {

void SiegeBuiltScene() {
  KojoSyokiHensuSet();
  KoujouBase();
  MasuTensou(2, 1, 0, 0, 48, 36);
  KoujouDisplay();
}

}  // namespace velmora
