// After the last click of a field battle: the armies and generals go home and the code is
// converted; a city whose field army was beaten is besieged next, any other end goes on to the
// prisoners and the aftermath.
#include "engine/machine.h"
#include "engine/sound.h"
#include "field/field_setup.h"
#include "screens/field_battle.h"
#include "screens/prisoner_windows.h"
#include "screens/scene_presenter.h"
#include "screens/siege.h"
#include "screens/war_aftermath.h"
#include "state/form1.h"
#include "state/modes.h"
#include "war/aftermath.h"
#include "war/war_results.h"

namespace velmora {
namespace {

constexpr int kOrdinaryEnd = 1, kDefenderPlanWin = 2, kAttackerPlanWin = 3;

void ArmiesHome() {
  SHeiYukue();
  KikanBusho(F.KouKun);
  KikanBusho(F.ShuKun);
}

}  // namespace

void HaisenShori() {
  if (F.BgmOK) {
    BgmStop();
    BgmClose();
    SetInterval(MidiTimer, 5000);
  }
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
  SengoDataHenkou();
  SengoGamenHenkou();
  for (int k : {int(F.KouKun), int(F.ShuKun)}) F.HoryoHei[k] = ButaikaHH(k);
  F.HoryoNo = 1;
  F.WindowState = kWindowAftermath;
  HoryoShoriChuu();
}

}  // namespace velmora
