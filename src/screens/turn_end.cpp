/*
 * Ends the player's turn and hands play to the computer lords: EndTurnAfterCommand first shows any
 * fame lost for an ignored call to arms, then ReadyTakoku clears flags and map, charges policies
 * and starts the strategy timer.
 */
#include "screens/turn_end.h"

#include "campaign/command_availability.h"
#include "campaign/fame.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "engine/machine.h"
#include "map/command_panel.h"
#include "map/gold_counter.h"
#include "map/main_map.h"
#include "screens/scene_presenter.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void ReadyTakoku() {
  ResetFlg();
  ResetMap();
  AllFuka();
  ComFuka();
  MasuTensou(1, 0, 0, 0, 48, 36);
  F.WindowState = kWindowComputerTurns;
  F.GameMode = kModeComputerTurns;
  KaneMinus(F.KunNaiseiHi[F.MyKun]);
  SetInterval(SenryakuTimer, 1);
}

bool GekibunMushiScene() {
  if (!GekibunMushi(F.MyKun)) return false;
  F.GameMode = kModeCallToArmsIgnored;
  Enshutsu();
  return true;
}

void EndTurnAfterCommand() {
  // The result is not used: the turn ends whether or not the scene was shown.
  GekibunMushiScene();
  ReadyTakoku();
}


}  // namespace velmora
