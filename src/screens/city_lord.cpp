// The city-lord window: who holds the attacked city for the player while the war lasts.
#include "draw/drawing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "scenes/war_window_scenes.h"
#include "screens/war_start.h"
#include "state/derived.h"
#include "state/form1.h"
#include "war/player_army.h"

namespace velmora {

void ClickJoushu() {
  const int com = F.SelCom;
  if (com >= 81 && com <= 85) {
    if (PutCityLord(com - 80)) KoukaOn(19);
    JoushuDisplay();
  } else if (com == 86 || com == 87) {
    if (F.ListPageFlg != -1) return;
    KoukaOn(5);
    NextGBusho(com);
    JoushuDisplay();
  } else if (com == 88) {
    if (ClearCityLord()) KoukaOn(6);
    JoushuDisplay();
  } else if (com == 89) {
    // An empty slot is allowed: the city then has no city lord.
    KunBushoNozoku(9);
    SortBusho(F.JunbiKun);
    KoukaOn(5);
    F.GaitouSuu = 0;
    F.ListTop = 0;
    F.ListPageFlg = 0;
    ResetMap();
    MasuTensou(1, 0, 0, 0, 34, 36);
    SentouShoriEM();
  }
}

void CancelCityLord() {
  if (ClearCityLord()) KoukaOn(6);
  JoushuDisplay();
}

}  // namespace velmora
