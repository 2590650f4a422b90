// The set-up of the player's wars: his own attack once he has named his army, and a computer
// lord's attack on him, which stops for the player's city lord and for his answer to the
// question of a sortie and is resumed by them.
#include "screens/war_start.h"

#include "draw/drawing.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/gold_counter.h"
#include "map/main_map.h"
#include "scenes/rival_war_scenes.h"
#include "scenes/war_window_scenes.h"
#include "field/field_setup.h"
#include "screens/field_battle.h"
#include "screens/siege.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"
#include "war/player_army.h"
#include "war/raise_army.h"

namespace velmora {
namespace {

// Scene 61 or 62: the defender sallies out or holds his walls.
void DefenderChoice(int pause) {
  F.GameMode = F.ShutsugekiFlg ? kModeDefenderSallies : kModeDefenderHoldsOut;
  if (F.ShuKun == F.MyKun) ResetMap();
  DefenderChoiceScene();
  Matsu(pause);
}

void StartTheBattle() {
  if (IsFieldBattle()) StartFieldBattle();
  else StartSiege();
}

// Waits for the player's answer: the processing timer opens the screen of `request`.
void WaitFor(int request) {
  F.GameMode = i16(request);
  SetInterval(ShoriTimer, 1);
}

}  // namespace

void SentouShoriME() {
  F.JunbiKun = i16(F.MyKun);
  KetteiMyButai();
  ReadySensou();
  F.EngunBu[F.KouKun] = u8(EngunCheck());
  F.JunbiKun = i16(F.TekiKun);
  KetteiSButai();
  ReadySensou();
  F.EngunBu[F.ShuKun] = u8(EngunCheck());
  KetteiSenjou();
  ReadyWar();
  ReWarHensuu();
  GamenHeiSettei(F.KouKun);
  // The music of the map stops as the armies march; the battle brings its own.
  BgmOff();

  F.GameMode = kModeWarBegins;
  WarBeginsScene();
  Matsu(1000);
  DefenderChoice(1000);
  // What the player's policies cost him is paid as the army sets out.
  KaneMinus(F.KunNaiseiHi[F.MyKun]);
  StartTheBattle();
  // The details of other lords' cities he paid for are his no longer.
  ResetFlg();
}

void SentouShoriEM() {
  const int me = F.MyKun;
  if (F.SentouJun == 0) {
    ++F.SentouJun;
    F.JunbiKun = i16(F.KouKun);
    KetteiSButai();
    ReadySensou();
    F.EngunBu[F.KouKun] = u8(EngunCheck());
  }
  if (F.SentouJun == 1) {
    ++F.SentouJun;
    F.GameMode = kModeWarBegins;
    WarBeginsScene();
    Matsu(1500);
  }
  F.JunbiKun = i16(me);
  if (F.SentouJun == 2) {
    ++F.SentouJun;
    if (F.SelTo != F.KunHonkyo[me]) {
      F.GameMode = kModeCityLordPrompt;
      ResetMap();
      MasuTensou(1, 0, 0, 0, 34, 36);
      CityLordPromptScene();
      Matsu(1000);
      F.GaitouSuu = 0;
      F.ListTop = 0;
      F.GameMode = kModeCityLordChoice;
      GaitouSakusei(100);
      SetListPage();
      F.WindowState = kWindowWarStart;
      ResetMap();
      JoushuBase();
      WaitFor(kRequestCityLordChoice);
      return;
    }
    // The lord holds his capital himself, and stays on his roster.
    F.ButaiBu[9][me] = i16(F.KunBu[me]);
    F.WindowState = kWindowWarStart;
  }
  if (F.SentouJun == 3) {
    ++F.SentouJun;
    if (F.KunKougekiHei[me] > 0 && F.ToshiEnkyori[F.SelTo][F.KunHonkyo[F.ShuKun]] != 30) {
      F.GameMode = kModeOfferRelief;
      ResetMap();
      ReliefQuestionScene();
      WaitFor(kRequestOfferRelief);
      return;
    }
    F.GameMode = kModeNoSortie;
    F.ShutsugekiFlg = false;
    KetteiSenjou();
  }
  if (F.SentouJun == 4) {
    ++F.SentouJun;
    KetteiMyButai();
    ReadySensou();
    KetteiSenjou();
    if (F.ShutsugekiFlg) F.EngunBu[F.ShuKun] = u8(EngunCheck());
  }
  if (F.SentouJun == 5) {
    ++F.SentouJun;
    ReadyWar();
    ReWarHensuu();
    GamenHeiSettei(F.KouKun);
  }
  if (F.SentouJun == 6) {
    ++F.SentouJun;
    BgmOff();
    DefenderChoice(1500);
    StartTheBattle();
  }
  F.SentouJun = 0;
}

void AnswerRelief() {
  if (F.SelCom == 17) {
    KoukaOn(5);
    F.ShutsugekiFlg = true;
    F.GameMode = kModeSortie;
    OpenSortieWindow();
    WaitFor(kRequestDefenderSortie);
  } else if (F.SelCom == 18) {
    // The garrison alone holds the city.
    ResetMap();
    MasuTensou(1, 0, 0, 0, 34, 36);
    F.SentouJun = 4;
    SentouShoriEM();
  }
}

}  // namespace velmora
