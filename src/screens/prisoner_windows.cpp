#include "screens/prisoner_windows.h"

#include <cstring>

#include "campaign/fame.h"
#include "draw/frames.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "scenes/aftermath_scenes.h"
#include "scenes/rival_war_scenes.h"
#include "screens/hit_test.h"
#include "screens/war_aftermath.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "war/prisoners.h"

namespace velmora {
namespace {

int Opponent() { return F.KouKun == F.MyKun ? F.ShuKun : F.KouKun; }

// The processing timer turns the request into the window that waits for the player.
void WaitFor(int request) {
  F.GameMode = i16(request);
  SetInterval(ShoriTimer, 1);
}

void ShowAudience() {
  F.GameMode = kModePrisonerFate;
  PrisonerAudienceScene();
  WaitFor(kRequestPrisonerFate);
}

// A prisoner is dealt with: his result shown for a moment, then the next step.
void ShowResultThenGoOn(int mode, int ms) {
  F.GameMode = i16(mode);
  if (mode >= kModePrisonerEmployed) PrisonerAnswerScene();
  else PrisonerNewsScene();
  Matsu(ms);
  HoryoShoriChuu();
}

}  // namespace

void HoryoTsuchi(int Kind) {
  F.WindowState = kWindowAftermath;
  F.GameMode = Kind == 0 ? kModeCapturedSoldiers : kModeCapturedGenerals;
  if (Kind == 0) CapturedSoldiersScene();
  else CapturedGeneralsScene();
}

void HoryoShoriChuu() {
  F.HoryoKun = F.MyKun;
  F.HoryoAiteKun = i16(Opponent());
  if (F.HoryoHei[F.MyKun] >= 1000) {
    HoryoTsuchi(0);
    WaitFor(kRequestCapturedSoldiers);
    return;
  }
  // Positions already dealt with (a prisoner released with the others) are passed over.
  while (F.HoryoNo <= F.HokakuSuu[F.MyKun] && F.HokakuBu[F.HoryoNo][F.MyKun] == 0) ++F.HoryoNo;
  if (F.HokakuSuu[F.MyKun] >= F.HoryoNo) {
    if (!F.WarikomiFlg) {
      F.WarikomiFlg = true;
      HoryoTsuchi(1);
      WaitFor(kRequestCapturedGenerals);
    } else {
      ShowAudience();
    }
    return;
  }

  // The player's prisoners are done; the enemy deals with his.
  if (F.SentouJun == 1) {
    WindowSyoukyo();
  }
  F.HoryoKun = i16(Opponent());
  F.HoryoAiteKun = F.MyKun;
  if (F.HoryoHei[F.HoryoKun] > 999) EnemyHoryoShoguu("hei");
  F.HoryoNo = 0;
  EnemyHoryoShoguu("busho");
  SortBusho(F.KouKun);
  SortBusho(F.ShuKun);
  F.WarikomiFlg = false;
  F.SentouJun = 0;
  SengoShoriOwari();
}

void EnemyHoryoShoguu(const char* Moji) {
  if (std::strcmp(Moji, "hei") == 0) {
    if (HoryoHeiShoguu(HoryoHeiAlgo()) == kModePrisonerSoldiersFreed) {
      F.GameMode = kModePrisonerSoldiersLetGo;
      PrisonerNewsScene();
      Matsu(1000);
    }
    return;
  }
  const int k = F.HoryoKun;
  for (int p = 1; p <= F.HokakuSuu[k]; ++p) {
    const int bu = F.HokakuBu[p][k];
    if (bu == 0) continue;
    F.HoryoNo = i16(p);
    int mode = HoryoBushoShoguu(HoryoBushoAlgo());
    // The lord he would go back to has no room left for him: his captor keeps him instead.
    if (mode == 0) mode = HoryoBushoShoguu(23);
    if (mode == 0 || mode == kModePrisonerRefuses) continue;
    F.GameMode = i16(mode + 13);
    if (F.GameMode == kModePrisonerRescued && F.HoryoAiteKun == F.MyKun)
      RescuedToPlayerScene(bu);
    else
      RivalPrisonerScene(bu, F.GameMode);
    Matsu(1000);
  }
}

int CheckSengoCom(int PX, int PY) {
  int first = 0, last = -1;
  if (F.GameMode == kModeCapturedSoldiers) first = 26, last = 28;
  if (F.GameMode == kModePrisonerFate) first = F.HoryoShoguuMi == -1 ? 23 : 24, last = 25;
  for (int n = first; n <= last; ++n)
    if (InButton(n, PX, PY, Edge::Inclusive)) return n;
  return 0;
}

void AnswerCapturedSoldiers() {
  const int mode = HoryoHeiShoguu(F.SelCom);
  if (mode == 0) {
    // Letting them go is refused when there is nobody to let them go to; without the gold the
    // other two do nothing, and the window waits.
    if (F.SelCom == 27) KoukaOn(2);
    return;
  }
  KoukaOn(0);
  ShowResultThenGoOn(mode, 1000);
}

void AnswerCapturedGenerals() {
  if (F.SelCom == 17) {
    KoukaOn(0);
    F.SentouJun = 1;
    F.HoryoNo = 1;
    HoryoShoriChuu();
  } else if (F.SelCom == 18) {
    KoukaOn(0);
    AddMeisei(F.MyKun, 5);
    const int count = F.HokakuSuu[F.MyKun];
    for (F.HoryoNo = 1; F.HoryoNo <= count; ++F.HoryoNo) HoryoBushoShoguu(24);
    // A prisoner whose lord has no room for him stays one, and comes to an audience instead.
    F.HoryoNo = 1;
    F.GameMode = kModePrisonersAllFreed;
    PrisonerNewsScene();
    Matsu(1000);
    HoryoShoriChuu();
  }
}

void AnswerPrisoner() {
  const int c = F.SelCom;
  if (c < 23 || c > 25 || (c == 23 && F.HoryoShoguuMi != -1)) return;
  const int mode = HoryoBushoShoguu(c);
  if (mode == 0) {
    KoukaOn(2);  // nobody to release him to: he is still before the player
    return;
  }
  KoukaOn(mode == kModePrisonerExecuted ? 48 : 0);
  if (mode != kModePrisonerRefuses) ++F.HoryoNo;
  ShowResultThenGoOn(mode, 1500);
}

}  // namespace velmora
