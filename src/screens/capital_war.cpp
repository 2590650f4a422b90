// The capital move and the declaration of war: a city chosen on the map, the question that
// confirms it, and for the capital the move itself.
#include "campaign/capital.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/gold_counter.h"
#include "map/city_choice_marks.h"
#include "map/main_map.h"
#include "screens/dispatch.h"
#include "screens/main_com.h"
#include "screens/scene_presenter.h"
#include "screens/turn_end.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kCapitalCost = 1000;

// The city a click on the choosing map names: 0 for none, or when it is crossed out (which
// says so with the refusal sound).
int ChosenCity() {
  const int city = F.SelToshi;
  if (city < 1 || city > kToshiLast) return 0;
  if (F.ToshiSentakuFuka[city] != 0) {
    KoukaOn(2);
    return 0;
  }
  return city;
}

// Back from a question to the choice it confirmed, the crosses drawn again on a clean map.
void BackToChoice(int mode) {
  KoukaOn(6);
  F.GameMode = std::int16_t(mode);
  ResetMap();
  SentakuFukaByouga();
}

}  // namespace

void KetteiIdousaki() {
  const int city = ChosenCity();
  if (city == 0) return;
  F.SelTo = u8(city);
  F.Kingaku = kCapitalCost;
  F.GameMode = kModeConfirmCapital;
  Enshutsu();
}

void AnswerCapital() {
  if (F.SelCom == 18) {
    Cansel();
    return;
  }
  if (F.SelCom != 17) return;
  KaneMinus(kCapitalCost);
  KoukaOn(5);
  LoadPicture("pic\\sento.bmp", U.HChip, 304, 92);
  F.GameMode = kModeMovingCapital;
  Enshutsu();
  SentoShori(1);
  // The flags stand at the capitals, so the map shows the new one at once.
  ResetMap();
  F.GameMode = kModeCapitalMoved;
  Enshutsu();
  Matsu(F.NaiseiWait);
  EndTurnAfterCommand();
}

void BackToCapitalTarget() { BackToChoice(kModeCapitalTarget); }

void KetteiKougeki() {
  const int city = ChosenCity();
  if (city == 0) return;
  F.SelTo = u8(city);
  F.SelKun = F.ToshiKun[city];
  F.KouKun = F.MyKun;
  F.ShuKun = F.SelKun;
  F.TekiKun = F.SelKun;
  F.GameMode = kModeConfirmWar;
  Enshutsu();
  KoukaOn(0);
}

void AnswerWar() {
  if (F.SelCom == 18) {
    Cansel();
    return;
  }
  if (F.SelCom != 17) return;
  // "はい": the army is named in the sortie window, which the processing timer then answers.
  KoukaOn(5);
  F.GameMode = kModeSortie;
  OpenSortieWindow();
  F.GameMode = kRequestSortie;
  SetInterval(ShoriTimer, 1);
}

void BackToWarTarget() {
  // No war is left behind by backing out of its question: KouKun alone says one is running.
  F.KouKun = F.ShuKun = F.TekiKun = 0;
  BackToChoice(kModeWarTarget);
}

}  // namespace velmora
