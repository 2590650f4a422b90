// The sortie window as the player uses it: naming the generals of his army, buying its troops
// and arrows, and setting out or backing out. The rules of each button are the war's; this file
// answers the clicks and redraws what they changed.
#include "battle/sortie_window.h"
#include "draw/drawing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "state/derived.h"
#include "scenes/war_window_scenes.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"
#include "war/player_army.h"
#include "war/raise_army.h"

namespace velmora {

void OpenSortieWindow() {
  F.JunbiKun = i16(F.MyKun);
  F.ShutsuHei[F.MyKun] = 0;
  F.Yumiya[F.MyKun] = 0;
  F.GaitouSuu = 0;
  F.ListTop = 0;
  F.SentakuWaku = 68;
  F.WarikomiFlg = true;
  GaitouSakusei(68);
  SortGaitou(68);
  SetListPage();
  ShutsujinWindow();
  // The window's living parts: the first candidate's face and the slots with the one chosen.
  ResetSWindow(1, 0, 0, 1);
  MasuTensou(1, 0, 3, 8, 31, 32);
}

void ClickShutsujin() {
  const int com = F.SelCom;
  const int kun = F.JunbiKun;
  if (com == 51) {
    if (F.ButaiBu[1][kun] == 0 || F.ShutsuHei[kun] <= 0) {
      KoukaOn(2);
      return;
    }
    F.WarikomiFlg = false;
    const bool attacking = F.KouKun == F.MyKun;
    F.GameMode = kModeWarBegins;
    if (attacking) SentouShoriME();
    else SentouShoriEM();
  } else if (com == 52) {
    F.WarikomiFlg = false;
    if (F.KouKun == F.MyKun) CancelSortie();
    else CancelDefenderSortie();
  } else if (com >= 53 && com <= 57) {
    if (!F.WarikomiFlg) return;
    KoukaOn(19);
    if (PutCandidateInSlot(com - 52)) ResetSWindow(1, 1, 0, 1);
  } else if (com == 58 || com == 59) {
    if (F.ListPageFlg != -1) return;
    KoukaOn(5);
    NextGBusho(com);
    ResetSWindow(1, 1, 0, 0);
  } else if (com >= 60 && com <= 67) {
    const bool acted = com <= 63 ? HeisiZougen(com) : YumiyaZougen(com);
    if (acted) KoukaOn(21);
    ResetSWindow(0, 0, 1, 0);
    // The side panel follows: the gold paid and the troops left at home.
    ReSHei();
    ResetData(0, 1, 1);
    MasuTensou(1, 0, 34, 17, 48, 35);
  } else if (com >= 68 && com <= 75) {
    KoukaOn(5);
    ChooseSortieSlot(com);
    ResetSWindow(1, 1, 0, 1);
  }
}

void CancelSortie() {
  KoukaOn(6);
  F.WarikomiFlg = false;
  ShutsujinCansel(-1, -1);
  // Backing out leaves no war behind: KouKun alone says a war is running.
  F.KouKun = F.ShuKun = F.TekiKun = 0;
  F.JunbiKun = 0;
  F.SentakuWaku = 0;
  F.GaitouSuu = 0;
  F.GameMode = kModeMap;
  F.WindowState = kWindowMap;
  ResetDisplay();
  MasuTensou(1, 0, 0, 0, 48, 36);
}

void CancelDefenderSortie() {
  KoukaOn(6);
  F.WarikomiFlg = false;
  F.ShutsugekiFlg = false;
  ShutsujinCansel(-1, -1);
  F.SentakuWaku = 0;
  F.GaitouSuu = 0;
  // The question of a sortie is asked again over the map.
  F.SentouJun = 3;
  ResetMap();
  F.WindowState = kWindowWarStart;
  SentouShoriEM();
}

}  // namespace velmora
