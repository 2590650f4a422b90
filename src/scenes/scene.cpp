#include "scenes/scene.h"

#include "state/form1.h"

namespace velmora {

void Enshutsu() {
  switch (F.GameMode) {
    case 1: TitleScene(); break;
    case 2: ChooseLordScene(); break;
    case 3: ConfirmLordScene(); break;
    case 4: StartScene(); break;
    default: break;  // the scenes of the other screens join in as they are built
  }
}

void NextGamen() {
  if (F.SengoIkkaiFlg) {
    F.GameMode = 496;
    Enshutsu();
  } else {
    F.GameMode = 498;
    Enshutsu();
    F.GameMode = 499;
    Enshutsu();
  }
}

}  // namespace velmora
