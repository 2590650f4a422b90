#include "screens/scheme_dialogs.h"

#include "campaign/command_availability.h"
#include "campaign/discontent.h"
#include "campaign/schemes.h"
#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/gold_counter.h"
#include "map/main_map.h"
#include "scenes/action_panel.h"
#include "screens/scene_presenter.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kSchemeCost = 100;
// Being sent eases a volunteer's discontent this much.
constexpr int kVolunteerRelief = 5;

// The volunteer at KousakushaNo speaks; the window waits for the answer once the processing
// timer has opened it.
void ShowVolunteer() {
  F.GameMode = kModeSchemeVolunteer;
  Enshutsu();
  KoukaOn(0);
  F.GameMode = kRequestSchemeVolunteer;
  SetInterval(ShoriTimer, 1);
}

// Nobody was sent: the map and panel as they were, closed, and the next lord's turn.
void EndWithoutScheme() {
  KoukaOn(6);
  ResetDisplay();
  AllFuka();
  ComFuka();
  MasuTensou(1, 0, 0, 0, 48, 36);
  ReadyTakoku();
}

void CarryOut() {
  AddFuman(KousakushaNow(), -kVolunteerRelief);
  KoukaOn(5);
  // The cost is paid before the outcome is known: a failed scheme costs it too.
  KaneMinus(kSchemeCost);
  ResetMap();  // the volunteer's window goes before the panel comes
  LoadPicture("pic\\kousaku.bmp", U.HChip, 123, 92);
  F.GameMode = kModeSchemeUnderWay;
  Enshutsu();
  ActionPanelFrames();
  const int outcome = KousakuSeihi();
  if (outcome == kModeSchemeRaid) KousakuShuugekiJikkou();
  if (outcome == kModeSchemeWallDamage) KousakuJouhekiJikkou();
  KoukaOn(outcome == kModeSchemeFailed ? 32 : 16);
  F.GameMode = i16(outcome);
  Enshutsu();
  Matsu(F.NaiseiWait);
  // The outcome stays in GameMode as the mode machine's request: it ends the turn from there.
  SetInterval(ShoriTimer, 1);
}

}  // namespace

void KetteiKousaku() {
  if (!IsToshi(F.SelToshi)) return;
  if (F.ToshiSentakuFuka[F.SelToshi] != 0) {
    KoukaOn(2);
    return;
  }
  F.SelTo = F.SelToshi;
  F.SelKun = F.ToshiKun[F.SelTo];
  Kousakusha();
  F.KousakushaNo = 1;
  // The command is offered only to a lord with generals to send; without one the turn passes.
  if (KousakushaNow() == 0) {
    EndWithoutScheme();
    return;
  }
  ShowVolunteer();
}

void AnswerVolunteer() {
  if (F.SelCom == 22) {
    NextKousakusha();
  } else if (F.SelCom == 21) {
    CarryOut();
  }
}

void NextKousakusha() {
  if (F.KousakushaNo < 4) ++F.KousakushaNo;
  if (KousakushaNow() != 0) {
    ShowVolunteer();
    return;
  }
  EndWithoutScheme();
}

}  // namespace velmora
