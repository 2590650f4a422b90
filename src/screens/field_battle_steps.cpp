// What each step of a day slot shows once the step machine has stopped there: who speaks, which
// message slides in, what is carried out with it, and how long the clock waits before the next
// tick. The player's decisions stop the clock and hand the screen to the processing timer.
#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "field/combat.h"
#include "field/day_commands.h"
#include "field/order_codes.h"
#include "field/orders.h"
#include "field/speakers.h"
#include "screens/field_battle.h"
#include "screens/field_battle_events.h"
#include "screens/field_battle_show.h"
#include "screens/war_script.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

using namespace field_show;


// The clock stops and the processing timer opens the screen that waits for the player.
void AskThePlayer(int mode, int request) {
  Wait(0);
  F.KoujouCom = 0;
  Speech(mode);
  F.GameMode = i16(request);
  SetInterval(ShoriTimer, 1);
}

// The end chains: the loser's words, each capture, the captor's words, the winner's.
void LosersWords() {
  TraceBattleEnd("field");
  Speaker(F.HaibokuKun, Commander(F.HaibokuKun));
  F.SengoSerifuFlg = 1;
  // A result with no words for the loser shows nothing.
  if (const int mode = MakeSerifu()) Speech(mode);
  Wait(RandomInterval());
}

void Captured() {
  const int winner = F.ShouriKun;
  Speaker(F.HaibokuKun, F.HokakuBu[F.HokakuSuu[winner]][winner]);
  F.SengoSerifuFlg = 1;
  Speech(kModeTakenPrisoner);
  Wait(RandomInterval());
}

void CaptorsWords() {
  Speaker(F.ShouriKun, Commander(F.ShouriKun));
  F.SengoSerifuFlg = 1;
  Speech(kModeCaptorLine);
  Wait(RandomInterval());
}

void WinnersWords(int ending) {
  Speaker(F.ShouriKun, Commander(F.ShouriKun));
  if (const int mode = KachiSerifu()) Speech(mode);
  F.SenShuuryou = u8(ending);
}

void BattleOver() {
  F.SengoSerifuFlg = 1;
  Wait(0);
  Speech(kModeBattleOver);
  F.GameMode = kRequestBattleRetreat;
  SetInterval(ShoriTimer, 1);
}

void StrategistSays(int side, int mode, int ms) {
  Speaker(side, Strategist(side));
  Speech(mode);
  Wait(ms);
}

void FormationChart() {
  Speech(kModeFormationChart);
  Wait(1);
}

// The acting side's order, announced or kept. The moves and the drive are carried out before
// their message, which speaks of them as done.
void Order(int mode, bool driveFirst) {
  const int order = F.Meirei[F.KoudouKun];
  if (order == kOrderFallBackMove || order == kOrderMove || (driveFirst && order == kOrderDrive))
    MeireiJikkou();
  Speech(mode);
  KougekiShori();
  Wait(RandomInterval());
}

}  // namespace

void KougekiShori() {
  const int A = F.KoudouKun, B = F.AiteKun;
  const int order = F.Meirei[A];
  // The moves and the drive were carried out before their message.
  if (order != kOrderFallBackMove && order != kOrderMove && order != kOrderDrive) MeireiJikkou();
  bubuntekiRY(order);
  MeireiHirouTsuika();
  bubuntekiRY(kRedrawFatigue);
  // An army in panic strikes itself.
  StrikeAndShow(A, order == kOrderPanic ? A : B);
}

void ShowStep() {
  const int A = F.KoudouKun;
  if (F.YasenStep >= 151 && F.YasenStep <= 170) return ShowDuelStep();
  switch (F.YasenStep) {
    case 1: StrategistSays(A, 900 + F.Keiryaku[A], 100); break;
    case 2: AskThePlayer(kModeStrategistPlan, kRequestStrategistPlan); break;
    case 4: StrategistSays(A, 999, RandomInterval()); break;
    case 5: StrategistSays(A, 993, RandomInterval()); break;
    case 11:
      YComFuka();
      AskThePlayer(kModeBattleOrders, kRequestBattleOrders);
      break;
    case 22: Order(600 + F.Meirei[A], true); break;
    case 23: Order(kModeKeepCourse, false); break;
    case 29: FormationChart(); break;
    case 31:
      // The follow-up check chose the message, its speaker and its redraw.
      bubuntekiRY(F.BubunCode);
      MsgSlide();
      Wait(RandomInterval());
      break;
    case 41:
      Speaker(A, F.ButaiBu[F.SingenJun][A]);
      bubuntekiRY(kModeUnitRushesAhead);
      Speech(kModeUnitRushesAhead);
      Wait(RandomInterval());
      break;
    case 53: StrategistSays(F.AiteKun, 994, RandomInterval()); break;
    case 54: StrategistSays(A, 995, RandomInterval()); break;
    case 59: StrategistSays(A, 998, RandomInterval()); break;
    case 71: StrategistSays(A, 961, RandomInterval()); break;
    case 51: case 52: case 61: case 62: case 63: case 64: case 65: case 66: case 67: case 68:
    case 69:
      ShowPlanStep();
      break;
    case 101: case 102: ShowSkillStep(); break;
    case 111: ShowSoloStep(); break;
    case 121: case 122: case 123: case 128: case 129: ShowReliefStep(); break;
    case 72: case 90: case 103: case 112: case 126: case 133: case 190: FormationChart(); break;
    case 131:
      Speaker(A, Commander(A));
      Speech(kModeArmyBurning);
      ShousiShori();
      bubuntekiRY(kRedrawFields);
      Wait(RandomInterval());
      break;
    case 201: case 301: case 401: LosersWords(); break;
    case 203: case 303: case 403: Captured(); break;
    case 204: case 304: case 404: CaptorsWords(); break;
    case 225: WinnersWords(kOrdinaryEnd); break;
    case 325: WinnersWords(kDefenderPlanWin); break;
    case 450: WinnersWords(kAttackerPlanWin); break;
    case 226: BattleOver(); break;
    default: break;  // nothing to show; the clock keeps its pace
  }
}

}  // namespace velmora
