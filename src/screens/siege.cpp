// The siege clock. It ticks at the machine's shortest interval; a speech line holds it for a
// number of ticks set by the battle-message speed, and the tick's work runs only once that wait
// is over. Each tick advances the phase machine, does the work of the phase it stopped at, and
// then draws: the day gauge, the castle cleared of the last speech, or the day's action.
#include "screens/siege.h"

#include "battle/battle_screen.h"
#include "battle/siege_screen.h"
#include "battle/slides.h"
#include "battle/speech_window.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/sound.h"
#include "field/army.h"
#include "field/combat.h"
#include "field/speakers.h"
#include "screens/scene_presenter.h"
#include "screens/war_script.h"
#include "siege/siege_actions.h"
#include "siege/siege_phases.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kLongerWait = 22;
constexpr int kCommander = 1, kCastleLord = 9;
constexpr int kSiegeMusic = 4;

enum class Wait { None, Normal, Long };


// A speech line on the slide, and the clock held while it is read.
void Speaks(int side, int bu, int mode, Wait wait) {
  F.HanashiteKun = u8(side);
  F.SelBu = u8(bu);
  F.GameMode = i16(mode);
  MsgSlide2();
  F.KoujouGrStep = 0;
  const int speed = F.SentouMsgSpeed < 0 || F.SentouMsgSpeed > 9 ? 0 : F.SentouMsgSpeed;
  if (wait == Wait::Normal) F.KoujouWait = F.KoujouWaitTbl[speed];
  if (wait == Wait::Long) F.KoujouWait = i16(F.KoujouWaitTbl[speed] - kLongerWait);
}

void SiegeMusic() {
  if (F.KoujouBGM) return;
  ChangeBgm(kSiegeMusic);
  F.KoujouBGM = true;
}

// Both panels after a day's action: the attacker's figures and banner, the garrison's figures.
void RedrawPanels() {
  ReYasen(0, 0, 3, 1, 0, 0);
  ButaiKaSiroHei();
  PutSiroHeisi();
  PutSaizenSiroHei();
  MasuTensou(1, 0, 2, 5, 12, 15);
  MasuTensou(1, 0, 36, 5, 46, 15);
}

void DayAction(int kind) {
  HensuuHosei("shiki");
  KoujouHensuu();
  if (kind == kSiegeForce) KoujouKougeki();
  else if (kind == kSiegeGate) KoujouJoumon();
  else KoujouHyourou();
  F.KoujouGrKind = u8(kind);
  RedrawPanels();
  CommandBar();
  ++F.KoujouGrStep;
}

void AskTheAttacker() {
  Speaks(F.KouKun, SlotGeneral(kCommander, F.KouKun), 850, Wait::None);
  F.KoujouComMae = 0;
  SetInterval(KoujouTimer, 0);
  CommandBar();
  F.GameMode = kRequestSiegeOrders;
  SetInterval(ShoriTimer, 1);
}

// The general just captured: the last of the winner's prisoners.
int LastCaptured() { return F.HokakuBu[F.HokakuSuu[F.ShouriKun]][F.ShouriKun]; }

void PhaseWork() {
  const int kou = F.KouKun, shu = F.ShuKun;
  switch (F.KoujouPhase) {
    case 1: Speaks(kou, SlotGeneral(kCommander, kou), 841, Wait::Normal); break;
    case 2:
      Speaks(shu, SlotGeneral(kCastleLord, shu), F.GoryuuFlg ? 843 : 842, Wait::Normal);
      break;
    case 99: AskTheAttacker(); break;
    case 101: case 103:
      Speaks(kou, SlotGeneral(kCommander, kou), 750 + F.KoujouPhase, Wait::Normal);
      F.WarikomiFlg = false;
      break;
    case 102:
      Speaks(kou, SlotGeneral(kCommander, kou), 852, Wait::Normal);
      SiegeMusic();
      F.WarikomiFlg = false;
      break;
    case 104:
      Speaks(kou, SlotGeneral(kCommander, kou), 854, Wait::Normal);
      SiegeMusic();
      break;
    case 105: Speaks(shu, SlotGeneral(kCastleLord, shu), 855, Wait::Long); break;
    case 106:
      Speaks(shu, SlotGeneral(kCastleLord, shu), 856, Wait::Normal);
      F.WindowState = kWindowSiegeContinue;
      F.WarikomiFlg = false;
      break;
    case 107:
      Speaks(kou, SlotGeneral(kCommander, kou), 857, Wait::Long);
      F.WindowState = kWindowSiegeContinue;
      F.SenShuuryou = kSurrendered;
      BgmOff();
      break;
    case 111: DayAction(kSiegeForce); break;
    case 112: DayAction(kSiegeGate); break;
    case 113: DayAction(kSiegeStarve); break;
    case 161:
      Speaks(shu, SlotGeneral(kCommander, shu), 845, Wait::Normal);
      F.WindowState = kWindowSiegeContinue;
      F.KoujouBGM = false;
      BgmOff();
      break;
    case 162:
      Speaks(shu, SlotGeneral(kCastleLord, shu), 846, Wait::Normal);
      F.WindowState = kWindowSiegeContinue;
      break;
    case 163:
      Speaks(kou, SlotGeneral(kCommander, kou), 847, Wait::Normal);
      F.WindowState = kWindowSiegeContinue;
      F.SenShuuryou = kReliefArrived;
      break;
    case 201: {
      TraceBattleEnd("siege");
      const int loser = F.HaibokuKun;
      F.WindowState = kWindowSiegeContinue;
      BgmOff();
      // A result with no words for the loser shows nothing.
      if (const int mode = MakeSerifu())
        Speaks(loser, SlotGeneral(loser == shu ? kCastleLord : kCommander, loser), mode,
               Wait::Long);
      break;
    }
    case 203: case 204: case 205:
      Speaks(F.HaibokuKun, LastCaptured(), kModeTakenPrisoner, Wait::Long);
      break;
    case 210:
      Speaks(F.ShouriKun, SlotGeneral(kCommander, F.ShouriKun), kModeCaptorLine, Wait::Long);
      break;
    case 225: {
      const int winner = F.ShouriKun;
      F.WindowState = kWindowSiegeContinue;
      F.SenShuuryou = kDecided;
      if (const int mode = KachiSerifu())
        Speaks(winner, SlotGeneral(winner == kou ? kCommander : kCastleLord, winner), mode,
               Wait::Long);
      break;
    }
    case 226:
      F.GameMode = kModeSiegeOver;
      MsgSlide2();
      SetInterval(KoujouTimer, 0);
      F.GameMode = kRequestSiegeRetreat;
      SetInterval(ShoriTimer, 1);
      break;
    default: break;
  }
}

// The castle seen again without the speech slide.
void ClearSlideArea() {
  GazouTensou(U.Display[1], kSpeechX, kSpeechY, kSpeechW, kSpeechH, U.Display[2], kSpeechX,
              kSpeechY);
  GazouTensou(U.Display[0], kSpeechX, kSpeechY, kSpeechW, kSpeechH, U.Display[1], kSpeechX,
              kSpeechY);
}

void Draw() {
  if (F.KoujouGrStep == 0) KoujouGauge();
  else if (F.KoujouGrStep == 1) ClearSlideArea();
  else KojoKakinaosi();
}

// The garrison's front on the wall is gone: its panel is cleared until the next wave stands.
void GarrisonFrontGone(int lord) {
  if (lord != F.ShuKun) {
    ReYasen(0, 0, 0, 1, 0, 0);
    MasuTensou(1, 0, 2, 5, 12, 15);
    return;
  }
  MasuTensou(2, 1, 36.5, 7, 45.5, 15);
  MasuTensou(1, 0, 36.5, 7, 45.5, 15);
}

}  // namespace

void CommandBar() {
  KJcomFuka();
  MasuTensou(1, 0, 14, 31, 34, 35);
}

void StartSiege() {
  F.GameMode = kModeWarResultFirst;
  Enshutsu();
  F.GameMode = kModeWarResultSecond;
  Enshutsu();
  BeginSiege();
}

void BeginSiege() {
  SetLossView({GarrisonFrontGone, nullptr});
  F.WindowState = kWindowSiegeStart;
  F.KoujouPhase = 0;
  F.KoujouWait = 10;
  // A test run's script may have decided this siege already: it ends at its first phase.
  if (const int code = TakeScriptedWarResult()) {
    F.SenKekka = u8(code);
    F.KoujouPhase = 200;
  }
  SetInterval(KoujouTimer, kSiegeTick);
}

void KoujouTimer_Timer() {
  const int w = F.KoujouWait;
  F.KoujouWait = i16(w + 1);
  if (w < 0) return;  // a speech line is being read
  if (F.SlideHoukou != 0) MsgSlide3();
  if (F.KoujouPhase >= 101 && F.KoujouPhase <= 104) SiegeMusic();
  F.KoujouWait = 0;
  NextKT();
  PhaseWork();
  Draw();
}

}  // namespace velmora
