#include "shell/strategy_clock.h"

#include "campaign/economy.h"
#include "campaign/free_generals.h"
#include "campaign/generals_life.h"
#include "campaign/month.h"
#include "campaign/targets.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "engine/machine.h"
#include "map/command_panel.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "scenes/month_events.h"
#include "scenes/scene.h"
#include "scenes/turn_banners.h"
#include "screens/computer_turn.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The map and the player's panel as the new month finds them.
void RedrawForNewMonth() {
  ResetMap();
  MasuTensou(2, 1, 34, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  KunshuData(F.MyKun);
  PutNCom(F.MyKun);
  PutGCom(F.MyKun);
  ComFuka();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

// The month's personnel events, each shown as it comes; then the map is shown again.
void MonthlyEvent() {
  for (const PersonnelEvent& event : MonthlyEventRules()) ShowPersonnelEvent(event);
  ResetMap();
  MasuTensou(1, 0, 0, 0, 34, 36);
}

// Hands the next screen to the mode machine and stops the clock until it is closed.
void StopForScene(int request, int windowState) {
  SetInterval(SenryakuTimer, 0);
  F.GameMode = i16(request);
  F.WindowState = i16(windowState);
  F.TurnNo = 0;
  SetInterval(ShoriTimer, 1);
}

// The month closes. False when a notice now waits for the player and the step ends.
bool CloseMonth() {
  NextMonth();
  FreeGeneralsMonthClose();
  MonthlyCount();
  RedrawForNewMonth();
  MonthBanner();
  MonthlyEvent();
  ChangeTurn();
  F.TurnNo = 1;
  if (F.Tsuki == 3 || F.Tsuki == 9) {
    // The computer lords paid inside the monthly update; the player reads his accounts.
    SetInterval(SenryakuTimer, 0);
    ZeiAndKyuryo(F.MyKun);
    ResetData(1, 1, 1);
    F.GameMode = kRequestTaxReport;
    TaxReportScene();
    StopForScene(kRequestTaxReport, kWindowMap);
    return false;
  }
  if (TimeLimitWarning()) {
    SetInterval(SenryakuTimer, 0);
    MuhonEnshutsu(0);
    StopForScene(kRequestTimeLimitWarning, kWindowQuestion);
    return false;
  }
  if (TimeLimitReached()) {
    SetInterval(SenryakuTimer, 0);
    MuhonEnshutsu(1);
    StopForScene(kRequestTimeLimitDefeat, kWindowQuestion);
    return false;
  }
  return true;
}

void PlayerTurn() {
  PlayerTurnBanner();
  ResetMap();
  ResetData(1, 1, 1);
  MasuTensou(1, 0, 0, 0, 48, 36);
  SetInterval(SenryakuTimer, 0);
  KetteiSinB();
  F.SingenNo = 1;
  NextSingen();
}

void ComputerTurn() {
  SetTarget(F.NowKun);
  SearchSaijaku();
  F.GameMode = kModeComputerTurns;
  RivalTurnWindow();
  KetteiSinB();
  F.SingenNo = 0;
  Senryakuchuu();
}

}  // namespace

void SenryakuTimer_Timer() {
  if (++F.SenryakuCount < 4) return;
  F.SenryakuCount = 0;
  if (NextTurn()) {
    if (!CloseMonth()) return;
    F.NowKun = F.TurnJun[F.TurnNo];
  }
  if (F.NowKun == F.MyKun) {
    PlayerTurn();
  } else if (F.NowKun >= 1 && F.NowKun <= kKunLast && F.KunSeizon[F.NowKun] != 0) {
    ComputerTurn();
  } else {
    // A lord who fell during the month keeps his place until the next draw: the very next tick
    // moves on.
    F.SenryakuCount = 10;
  }
}

}  // namespace velmora
