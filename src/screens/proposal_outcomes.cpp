#include "screens/proposal_outcomes.h"

#include "campaign/discontent.h"
#include "campaign/proposals.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/gold_counter.h"
#include "map/map_panel.h"
#include "scenes/layouts.h"
#include "scenes/proposal_texts.h"
#include "scenes/scene.h"
#include "screens/computer_turn.h"
#include "screens/rival_offer.h"
#include "screens/scene_presenter.h"
#include "screens/screens.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

bool ConcernsPlayer() {
  const int me = F.MyKun;
  return F.NowKun == me || F.SelKun == me || F.SelKun2 == me ||
         (IsToshi(F.SelTo) && F.ToshiKun[F.SelTo] == me);
}

// Proposals that move free generals between cities: the names of the cities that hold some
// change colour.
bool MovesFreeGenerals(int p) { return p == 9 || p == 21 || p == 33 || p == 43; }

// The player's click on a rival's message: it goes, and the rival's turn goes on.
void CloseRivalMessage() {
  if (F.SelCom != 22) return;
  KoukaOn(6);
  RestoreAnswerButtons();
  WindowSyoukyo();
  F.GameMode = kModeComputerTurns;
  F.WindowState = kWindowComputerTurns;
  RedrawMapForTurn();
  Senryakuchuu();
}

// A rival's proposal the player must read: the strategy clock waits for his click.
bool WaitForPlayer(int request) {
  SetInterval(SenryakuTimer, 0);
  F.GameMode = i16(request);
  SetInterval(ShoriTimer, 1);
  return false;
}

constexpr HitRule kCloseOnly = {CityTest::None, ButtonTest::Command, kSingleAnswer};
constexpr ModeRequest kCallToArmsRequests[] = {
    {kRequestCallToArms, kModeCallToArms, kWindowComputerTurns}};
constexpr ModeRequest kLeavesRequests[] = {
    {kRequestGeneralLeaves, kModeGeneralLeaves, kWindowComputerTurns}};
constexpr ClickRoute kCloseRoutes[] = {
    {kWindowComputerTurns + 22, kWindowComputerTurns + 22, true, CloseRivalMessage}};

void CancelRivalMessage() {
  F.SelCom = 22;
  CloseRivalMessage();
}

constexpr Screen kScreens[] = {
    {.mode = kModeRivalProposal, .name = "rival's proposal", .scene = RivalProposalScene},
    {.mode = kModeCallToArmsNotice, .name = "call to arms notice", .scene = CallToArmsNoticeScene},
    {.mode = kModeCallToArms,
     .name = "call to arms",
     .hit = kCloseOnly,
     .cancel = CancelRivalMessage,
     .cancelShowsWorkBuffer = false,
     .scene = CallToArmsScene,
     .routes = kCloseRoutes,
     .requests = kCallToArmsRequests},
    {.mode = kModeGeneralLeaves,
     .name = "general leaves",
     .hit = kCloseOnly,
     .scene = GeneralLeavesScene,
     .routes = kCloseRoutes,
     .requests = kLeavesRequests},
    {.mode = kModeGeneralAssassinated, .name = "general assassinated", .scene = AssassinatedScene},
};

}  // namespace

std::span<const Screen> RivalProposalScreens() { return kScreens; }

void SingengoKaneherashi(int p) {
  if (F.NowKun == F.MyKun) {
    Matsu(100);
    KaneMinus(F.SingenHi[p]);
  } else {
    SingenHiShiharai(p);
  }
  Matsu(200);
}

void SingengoEnshutsu() {
  // The player's own proposals are heard over the dimmed map, which is drawn afresh once they
  // are over; a rival's change the map at once.
  if (F.NowKun != F.MyKun) {
    RedrawMapForTurn();
    if (MovesFreeGenerals(F.SingenNow))
      for (int c = 1; c <= kToshiLast; ++c) ZaiyaToshiColor(c);
  }
  if (ConcernsPlayer()) {
    KunshuData(F.MyKun);
    ResetData(0, 1, 1);
  }
  MasuTensou(1, 0, 0, 0, 48, 36);
}

bool HearRivalProposal(int p) {
  F.SelCom = 21;
  const SingenKekka kekka = SingenJikkou(p, 1);
  HoldOutcome(kekka);
  SingenFuman(0, F.SingenBu);
  SingengoKaneherashi(p);
  SingengoEnshutsu();
  F.GameMode = kModeRivalProposal;
  Enshutsu();
  // The sworn brothers' leaving ends the lord's proposals for this turn.
  if (kekka.endsProposals) F.SingenNo = F.SingenSuu;
  if (p == 6 && kekka.succeeded && F.SelKun == F.MyKun) {
    F.GameMode = kModeGeneralAssassinated;
    Enshutsu();
  }
  if (p == 22 && F.KunGekibun[F.MyKun] == 1) {
    F.GameMode = kModeCallToArmsNotice;
    Enshutsu();
    F.GameMode = kModeCallToArms;
    Enshutsu();
    return WaitForPlayer(kRequestCallToArms);
  }
  if ((p == 19 || p == 39 || p == 41) && F.SelKun == F.MyKun) {
    F.GameMode = kModeGeneralLeaves;
    Enshutsu();
    return WaitForPlayer(kRequestGeneralLeaves);
  }
  WindowSyoukyo();
  F.GameMode = kModeComputerTurns;
  RedrawMapForTurn();
  return true;
}

}  // namespace velmora
