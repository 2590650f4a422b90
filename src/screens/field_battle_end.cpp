// After the last click of a field battle: the armies and generals go home and the code is
// converted; a city whose field army was beaten is besieged next, any other end goes on to the
// prisoners and the aftermath.
#include "engine/sound.h"
#include "field/field_setup.h"
#include "screens/field_battle.h"
#include "screens/scene_presenter.h"
#include "screens/siege.h"
#include "screens/war_aftermath.h"
#include "state/form1.h"
#include "state/modes.h"
#include "war/war_results.h"

namespace velmora {

void HaisenShori() {
  BgmOff();
  switch (F.SenShuuryou) {
    case kOrdinaryEnd:
      ArmiesHome();
      FlgHenkou();
      if (F.SenKekka == 0) {
        // The city stands: its garrison holds the walls against the victor.
        ReWarHensuu();
        NextGamen();
        BeginSiege();
        return;
      }
      break;
    case kDefenderPlanWin:
      ArmiesHome();
      FlgHenkou();
      break;
    case kAttackerPlanWin:
      ArmiesHome();  // its code was converted before the prisoners were taken
      break;
    default:
      break;
  }
  ToThePrisoners();
}

}  // namespace velmora
