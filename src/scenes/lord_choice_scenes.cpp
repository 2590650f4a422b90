// The screens of a new game's choice of lord: the request to choose, the confirmation with the
// lord's own panel, and the opening message.
#include "draw/drawing.h"
#include "draw/faces.h"
#include "map/command_panel.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/window_text.h"
#include "state/form1.h"

namespace velmora {

void ChooseLordScene() { LayoutM({9, 8, 26, 18}, WString); }

void ConfirmLordScene() {
  // The panel of the lord clicked before this one goes first.
  MasuTensou(2, 1, 34, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  KunshuData(F.MyKun);
  PutNCom(F.MyKun);
  PutGCom(F.MyKun);
  LayoutQ(kWholeScreen, WString);
}

void StartScene() {
  // The question is answered: the message stands on the bare map, beside the chosen lord's panel.
  ResetMap();
  LayoutM({0, 0, 34, 36}, WString);
}

}  // namespace velmora
