#include "screens/rival_offer.h"

#include "campaign/alliances.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/turn_banners.h"
#include "screens/click_wcom.h"
#include "screens/scene_presenter.h"
#include "screens/screens.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using Kind = RivalStep::Kind;

// The rival's turn goes on as the strategy clock's next tick finds it.
void BackToTheMonth() {
  F.GameMode = kModeComputerTurns;
  F.WindowState = kWindowComputerTurns;
  F.SenryakuCount = 0;
  SetInterval(SenryakuTimer, 1);
}

// The map drawn afresh (a moved capital's flag, the cities' colours after a search) with the
// acting lord's window back over it.

void OfferToPlayer() {
  // The player must answer: the month waits for him.
  SetInterval(SenryakuTimer, 0);
  Matsu(200);
  F.GameMode = kModeRivalEnvoy;
  Enshutsu();
  F.GameMode = kModeRivalAllianceOffer;
  Enshutsu();  // leaves the request for the offer's window
  SetInterval(ShoriTimer, 1);
}

void RivalsAllied() {
  Matsu(250);
  F.GameMode = kModeRivalsAllied;
  Enshutsu();
  F.GameMode = kModeComputerTurns;
}

void SchemeOnPlayer(int outcome) {
  Matsu(250);
  F.GameMode = i16(outcome);
  Enshutsu();
  Matsu(1500);
  RedrawMapForTurn();
}

constexpr ButtonRun kOfferAnswers[] = {{21, 22, Edge::Inclusive}};
constexpr ModeRequest kOfferRequests[] = {
    {kRequestRivalAllianceOffer, kModeRivalAllianceOffer, kWindowComputerTurns}};
constexpr ClickRoute kOfferRoutes[] = {
    {kWindowComputerTurns + 21, kWindowComputerTurns + 22, true, ClickWCom}};

constexpr Screen kScreens[] = {
    {.mode = kModeRivalEnvoy, .name = "rival's envoy", .scene = RivalEnvoyScene},
    {.mode = kModeRivalAllianceOffer,
     .name = "rival's alliance offer",
     .hit = {CityTest::None, ButtonTest::Proposal, kOfferAnswers},
     .scene = RivalOfferScene,
     .routes = kOfferRoutes,
     .requests = kOfferRequests},
    {.mode = kModeRivalsAllied, .name = "rivals allied", .scene = RivalsAlliedScene},
};

}  // namespace

std::span<const Screen> RivalOfferScreens() { return kScreens; }

void RedrawMapForTurn() {
  ResetMap();
  F.GameMode = kModeComputerTurns;
  RivalTurnWindow();
  MasuTensou(1, 0, 0, 0, 34, 36);
}

void ShowRivalStep(const RivalStep& step) {
  switch (step.kind) {
    case Kind::kAllianceOfferToPlayer: OfferToPlayer(); break;
    case Kind::kAllianceMade: RivalsAllied(); break;
    case Kind::kSchemeOnPlayer: SchemeOnPlayer(step.mode); break;
    case Kind::kCapitalMove: RedrawMapForTurn(); break;
    case Kind::kSearch:
      if (step.general != 0) RedrawMapForTurn();
      break;
    case Kind::kWar:
      SetInterval(SenryakuTimer, 0);
      if (F.ShuKun == F.MyKun) {
        F.TekiKun = F.KouKun;
        SentouShoriEM();
      } else {
        SentouShoriEE();
      }
      break;
    default: break;  // a refusal, a rest or a scheme between rivals: nothing the player sees
  }
}

void AnswerRivalOffer() {
  // The offer's window moved its answers lower; the next face window finds them at home.
  if (F.SelCom == 21 || F.SelCom == 22) RestoreAnswerButtons();
  if (F.SelCom == 21) {
    KoukaOn(16);
    DoumeiSeiritsu(F.NowKun, F.MyKun, F.Kingaku);
    F.GameMode = kModeAllianceAccepted;
    Enshutsu();
    Matsu(F.NaiseiWait);
    WindowSyoukyo();
    BackToTheMonth();
  } else if (F.SelCom == 22) {
    KoukaOn(6);
    WindowSyoukyo();
    BackToTheMonth();
  }
}

}  // namespace velmora
