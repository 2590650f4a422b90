#include "draw/drawing.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "screens/dispatch.h"
#include "screens/lord_choice.h"
#include "screens/scene_presenter.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void KetteiKunshu() {
  // A click beside the markers, or while the question is open, chooses nobody.
  if (F.SelToshi < 1 || F.SelToshi > kToshiLast) return;
  const int owner = F.ToshiKun[F.SelToshi];
  if (owner < 1 || owner > kKunLast) return;
  F.MyKun = u8(owner);
  KoukaOn(0);
  F.GameMode = kModeConfirmLord;
  Enshutsu();
}

void AnswerLordChoice() {
  if (F.SelCom == 18) {
    // "いいえ" is the question's own cancel: back to the map with the choice open.
    Cansel();
    return;
  }
  if (F.SelCom != 17) return;
  ChangeBgm(1);
  KoukaOn(5);
  F.GameMode = kModeCampaignStart;
  Enshutsu();
  Matsu(1000);
  // The first tick of the strategy clock begins the month's first turn at once.
  F.TurnNo = 0;
  F.SenryakuCount = 6;
  ReadyTakoku();
}

// "No" to the lord just clicked: the choice of lord is open again.
void BackToLordChoice() {
  KoukaOn(6);
  ResetMap();
  MasuTensou(2, 1, 34, 0, 48, 36);
  F.GameMode = kModeMap;
}

}  // namespace velmora
