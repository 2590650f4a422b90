// The generals' proposals to the player: each is put to him in turn, he adopts or rejects it, and
// the command phase opens once no proposer is left.
#include "campaign/command_availability.h"
#include "campaign/discontent.h"
#include "campaign/proposals.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "scenes/proposal_texts.h"
#include "scenes/scene.h"
#include "screens/proposal_outcomes.h"
#include "screens/scene_presenter.h"
#include "screens/screens.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The map dims behind the proposals: a grid of dark lines over it. The proposals' windows reach
// below the area a dialog keeps, so each is taken away by drawing the dimmed map again.
void DimMap() {
  ResetMap();
  plat::Surface& d = U.Display[1];
  constexpr plat::Pixel kGrid = plat::Rgb(50, 50, 40);
  for (int y = 16; y <= 560; y += 2) plat::DrawLine(d, 16, y, 545, y, kGrid);
  for (int x = 16; x <= 544; x += 2) plat::DrawLine(d, x, 16, x, 561, kGrid);
  MasuTensou(1, 0, 0, 0, 34, 36);
}

void NextProposal() {
  ++F.SingenNo;
  NextSingen();
}

// General 89 hangs himself from the gate in protest, and leaves the player's service for good.
void OuruiRakka() {
  KoukaOn(32);
  F.GameMode = kModeOuruiFalls;
  Enshutsu();
  Matsu(3000);
  F.GameMode = kModeOuruiDied;
  Enshutsu();
  Matsu(1000);
  F.SakasaFlg = false;
  OuruiJoseki();
}

void Adopt(int p) {
  F.SakasaFlg = false;
  const SingenKekka kekka = SingenJikkou(p, 1);
  HoldOutcome(kekka);
  SingenFuman(0, F.SingenBu);
  DimMap();
  SingengoKaneherashi(p);
  SingengoEnshutsu();
  F.GameMode = kModeProposal;
  Enshutsu();
  // The sworn brothers' leaving ends the proposals of this turn.
  if (kekka.endsProposals) F.SingenNo = F.SingenSuu;
  if (ProposalShowsProposer(p)) {
    F.GameMode = kRequestProposalNotice;
    SetInterval(ShoriTimer, 1);
    return;
  }
  Matsu(F.NaiseiWait);
  NextProposal();
}

void Reject() {
  ++F.SingenNo;
  if (F.SakasaFlg) {
    OuruiRakka();
  } else {
    SingenFuman(1, F.SingenBu);
    KoukaOn(6);
    Matsu(250);
  }
  NextSingen();
}

void AnswerProposal() {
  if (F.SelCom == 21) Adopt(F.SingenNow);
  if (F.SelCom == 22) Reject();
}

void CancelProposal() {
  F.SelCom = 22;
  AnswerProposal();
}

void CloseNotice() {
  if (F.SelCom == 22) NextProposal();
}

constexpr ButtonRun kAnswers[] = {{21, 22, Edge::Inclusive}};
constexpr ModeRequest kProposalRequests[] = {{kRequestProposal, kModeProposal, kWindowProposal}};
constexpr ModeRequest kNoticeRequests[] = {
    {kRequestProposalNotice, kModeProposalNotice, kWindowProposalNotice}};
constexpr ClickRoute kProposalRoutes[] = {
    {kWindowProposal + 21, kWindowProposal + 22, true, AnswerProposal}};
constexpr ClickRoute kNoticeRoutes[] = {
    {kWindowProposalNotice + 22, kWindowProposalNotice + 22, true, CloseNotice}};

constexpr Screen kScreens[] = {
    {.mode = kModeProposalNotice,
     .name = "proposal notice",
     .hit = {CityTest::None, ButtonTest::Command, kSingleAnswer},
     .cancel = NextProposal,
     .cancelShowsWorkBuffer = false,
     .routes = kNoticeRoutes,
     .requests = kNoticeRequests},
    {.mode = kModeProposal,
     .name = "proposal",
     .hit = {CityTest::None, ButtonTest::Proposal, kAnswers},
     .cancel = CancelProposal,
     .cancelShowsWorkBuffer = false,
     .scene = ProposalOutcomeScene,
     .routes = kProposalRoutes,
     .requests = kProposalRequests},
    {.mode = kModeOuruiFalls, .name = "wang lei falls", .scene = OuruiFallsScene},
    {.mode = kModeOuruiDied, .name = "wang lei died", .scene = OuruiDiedScene},
    {.mode = kModeProposalPut, .name = "proposal put", .scene = ProposalScene},
};

}  // namespace

std::span<const Screen> ProposalScreens() { return kScreens; }

void NextSingen() {
  for (F.SingenJun = F.SingenNo; F.SingenJun <= F.SingenSuu && F.SingenJun < 7; ++F.SingenJun) {
    const int p = SingenCheck();
    if (p == 0) continue;
    DimMap();
    F.GameMode = kModeProposalPut;
    Enshutsu();
    F.GameMode = kRequestProposal;
    SetInterval(ShoriTimer, 1);
    return;
  }
  F.SingenNo = 0;
  F.SingenNow = 0;
  ResetMap();
  MasuTensou(1, 0, 0, 0, 34, 36);
  ComFukaCheck();
  F.GameMode = kRequestBackToMap;
  SetInterval(ShoriTimer, 1);
}

}  // namespace velmora
