#include "screens/scene_presenter.h"

#include "screens/screen.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void Enshutsu() {
  // The scene of each screen is in its record; the other screens' scenes join in as they are
  // built.
  const Screen* screen = ScreenOf(F.GameMode);
  if (screen && screen->scene) screen->scene();
}

void NextGamen() {
  if (F.SengoIkkaiFlg) {
    F.GameMode = kModeWarResultOnce;
    Enshutsu();
  } else {
    F.GameMode = kModeWarResultFirst;
    Enshutsu();
    F.GameMode = kModeWarResultSecond;
    Enshutsu();
  }
}

}  // namespace velmora
