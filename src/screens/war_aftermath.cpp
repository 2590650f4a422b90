/*
 * Runs the aftermath of a war the player fought, in steps that must come in order: SengoShori
 * brings the armies home, settles and traces the result code, then opens the prisoners' windows,
 * and SengoShoriOwari runs once they are done and picks defeat, victory or the campaign. The code
 * SenKekka steers each step: 40 clears the player's lord and leads to defeat, 40 and 50 show a
 * destroyed lord, 50 also runs NokorinoSengoshoriEE, 100 leads to victory, and ResultScene turns
 * codes into the announced outcome.
 */
#include "screens/war_aftermath.h"

#include "campaign/fame.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "engine/trace_line.h"
#include "map/main_map.h"
#include "scenes/aftermath_scenes.h"
#include "scenes/rival_war_scenes.h"
#include "screens/prisoner_windows.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"
#include "war/aftermath.h"
#include "war/war_results.h"

namespace velmora {
namespace {

// Any code not listed, a new one included, is announced as a draw.
int ResultScene(int code) {
  switch (code) {
    case 11: case 12: case 16: case 17: case 21: case 22: case 26: case 27: case 82: case 83:
      return kModeWarLost;
    case 13: case 18: case 23: case 28: case 61: case 71: return kModeSiegeLifted;
    case 40: case 41: case 42: case 50: case 51: case 52: return kModeWarWon;
    default: return kModeWarDrawn;
  }
}

void Trace() {
  TraceLine("war", [](plat::JsonWriter& w) {
    w.Field("kind", std::string_view("player's"))
        .Field("attacker", int(F.KouKun))
        .Field("defender", int(F.ShuKun))
        .Field("city", int(F.SelTo))
        .Field("result", int(F.SenKekka));
  });
}

// The war is over and the campaign goes on: a lord summoned to arms who used his army on
// someone other than the traitor loses fame, and the summons ends with any attack.
void BackToTheCampaign() {
  const int me = F.MyKun;
  // Only a summoned lord who attacked counts; the summons is cleared even when he attacked the
  // traitor, so fame is lost at most once per summons.
  if (F.KouKun == me && F.KunGekibun[me] == 1) {
    if (F.Gyakuzoku != F.ShuKun) {
      AddMeisei(me, -20);
      F.GameMode = kModeCallToArmsIgnored;
      CallToArmsIgnoredScene();
      SaveDialogArea();
      WindowSyoukyo();
    }
    F.KunGekibun[me] = 0;
  }
  ClearWarHensuu();
  F.SenryakuCount = 0;
  F.WindowState = kWindowComputerTurns;
  F.GameMode = kModeComputerTurns;
  SetInterval(SenryakuTimer, 1);
}

void ToTheEnding(int request) {
  BgmStop();
  BgmClose();
  WindowSyoukyo();
  // Any request other than defeat is prepared as the victory ending.
  if (request == kRequestDefeat) Zenmetsu_jyunnbi();
  else End_jyunnbi();
  F.GameMode = i16(request);
  F.WindowState = kWindowQuestion;
  SetInterval(ShoriTimer, 1);
}

}  // namespace

void SengoShori() {
  ArmiesHome();
  Won_Or_Lost();
  FlgHenkou();  // a code already refined stays as it is
  Trace();
  ToThePrisoners();
}

void ArmiesHome() {
  SHeiYukue();
  KikanBusho(F.KouKun);
  KikanBusho(F.ShuKun);
}

void ToThePrisoners() {
  SengoDataHenkou();
  SengoGamenHenkou();
  // Both sides' HoryoHei are filled before the prisoners' windows open at number 1.
  for (int k : {int(F.KouKun), int(F.ShuKun)}) F.HoryoHei[k] = ButaikaHH(k);
  F.HoryoNo = 1;
  F.WindowState = kWindowAftermath;
  HoryoShoriChuu();
}

void SengoGamenHenkou() {
  const int me = F.MyKun;
  // Code 40 is the one that later leads to defeat: the player's army maximum is zeroed before the
  // map is redrawn.
  if (F.SenKekka == 40) {
    F.KunHeiMaxK[me] = 0;
    ClearKunshuData(me);  // his four policies go with his lord's data
  }
  F.GameMode = kModeWarResultOnce;
  WarMapScene();
  F.GameMode = kModeWarResultSecond;
  WarMapRevealScene();
  SaveDialogArea();
  Matsu(500);
  F.GameMode = i16(ResultScene(F.SenKekka));
  RivalWarResultScene(F.GameMode);
  ChangeBgm(1);
  Matsu(1000);
}

void NokorinoSengoshori() {
  ResetMap();
  const int fallen = F.ShuKun;
  if (F.SenKekka == 40 || F.SenKekka == 50) {
    F.GameMode = kModeLordDestroyed;
    LordDestroyedScene(fallen);
    Matsu(2000);
  }
  if (F.SenKekka == 50) NokorinoSengoshoriEE();
  GazouTensou(U.Display[1], kDialogX, kDialogY, kDialogW, kDialogH, U.ChipT, 0, 0);
}

void SengoShoriOwari() {
  NokorinoSengoshori();
  // On turn 1 the code becomes 100 whatever it was, so even a 40 leads to victory.
  if (F.TurnSuu == 1) F.SenKekka = 100;
  if (F.SenKekka == 40) {
    // TurnSuu is never 1 here, since that case was turned into 100 above.
    F.TurnSuu = u8(F.TurnSuu - 1);
    ToTheEnding(kRequestDefeat);
  } else if (F.SenKekka == 100) {
    ToTheEnding(kRequestVictory);
  } else {
    BackToTheCampaign();
  }
}

}  // namespace velmora
