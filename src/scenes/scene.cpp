#include "scenes/scene.h"

#include "state/form1.h"

namespace velmora {

// The scenes of each mode join in here as their screens are built.
void ShowScene() {}

void NextGamen() {
  if (F.SengoIkkaiFlg) {
    F.GameMode = 496;
    ShowScene();
  } else {
    F.GameMode = 498;
    ShowScene();
    F.GameMode = 499;
    ShowScene();
  }
}

}  // namespace velmora
