// The rest and the search for talent: their questions, the search in progress, what it finds,
// and the greeting of a general the player takes into his service.
#include "campaign/command_availability.h"
#include "campaign/personnel.h"
#include "draw/drawing.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/gold_counter.h"
#include "map/main_map.h"
#include "screens/dispatch.h"
#include "screens/main_com.h"
#include "screens/scene_presenter.h"
#include "screens/turn_end.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kSearchCost = 300;

// The gold left once this month's policies are paid.
long SpareGold() { return long(F.KunKane[F.MyKun]) - F.KunNaiseiHi[F.MyKun]; }

// A command's closing message stands for the strategy messages' pause, then the turn ends.
void LastMessage(int mode) {
  F.GameMode = std::int16_t(mode);
  Enshutsu();
  Matsu(F.NaiseiWait);
  EndTurnAfterCommand();
}

}  // namespace

void AnswerRest() {
  if (F.SelCom == 20) {
    Cansel();
    return;
  }
  if (F.SelCom != 19) return;
  KoukaOn(5);
  F.GameMode = kModeResting;
  Enshutsu();
  Matsu(F.NaiseiWait);
  Kyukei(F.MyKun);
  EndTurnAfterCommand();
}

void RestCancel() {
  KoukaOn(6);
  F.GameMode = kModeMap;
  MasuTensou(2, 1, 34, 9, 48, 17);
  ComFukaCheck();
  ComFuka();
  MasuTensou(1, 0, 34, 9, 48, 17);
}

void AnswerSearch() {
  if (F.SelCom == 20) {
    Cansel();
    return;
  }
  if (F.SelCom != 19) return;
  // The gold was there when the question opened; it is asked for again now it is to be paid.
  if (SpareGold() < kSearchCost) {
    KoukaOn(2);
    return;
  }
  KaneMinus(kSearchCost);
  LoadPicture("pic\\sousaku.bmp", U.HChip, 123, 92);
  F.GameMode = kModeSearching;
  Enshutsu();
  const int outcome = JinzaiHakkutsu(SearchZNinzu());
  if (outcome != kModeGeneralFound) {
    KoukaOn(32);
    LastMessage(outcome);
    return;
  }
  F.GameMode = kModeGeneralFound;
  Enshutsu();
  KoukaOn(16);
  F.GameMode = kRequestGeneralFound;
  SetInterval(ShoriTimer, 1);
}

void AnswerFoundGeneral() {
  const int city = F.SelTo, position = F.SelBu;
  if (F.SelCom == 18) {
    KoukaOn(6);
    DeclineFoundGeneral(city, position);
    EndTurnAfterCommand();
    return;
  }
  if (F.SelCom != 17) return;
  KoukaOn(43);
  const int general = F.Zaiya[std::size_t(position)][std::size_t(city)];
  // Only a full list of generals refuses him; he then stays free where he was found.
  if (!Touyou(city, position)) {
    EndTurnAfterCommand();
    return;
  }
  F.SelBu = u8(general);
  SortBusho(F.MyKun);
  F.GameMode = kModeRecruitGreeting;
  Enshutsu();
  F.GameMode = kRequestRecruitGreeting;
  SetInterval(ShoriTimer, 1);
}

void CloseGreeting() {
  KoukaOn(6);
  ResetMap();
  EndTurnAfterCommand();
}

}  // namespace velmora
