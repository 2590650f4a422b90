#include "screens/alliance_dialogs.h"

#include "campaign/alliances.h"
#include "draw/pictures.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/city_choice_marks.h"
#include "map/main_map.h"
#include "scenes/action_panel.h"
#include "screens/dispatch.h"
#include "screens/scene_presenter.h"
#include "screens/turn_end.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The gift is 300 for each city of the partner.
constexpr int kGiftPerCity = 300;

void Negotiate() {
  ResetMap();  // the question goes before the panel comes
  LoadPicture("pic\\doumei.bmp", U.HChip, 123, 92);
  F.GameMode = kModeNegotiating;
  Enshutsu();
  ActionPanelFrames();
  const int answer = DoumeiKoushou();
  if (answer == kModeAllianceAccepted) {
    DoumeiSeiritsu(F.MyKun, F.SelKun, F.Kingaku);
    // SetTarget joins here: the partner chooses his target afresh, never his new ally.
    KoukaOn(16);
  } else {
    KoukaOn(32);
  }
  F.GameMode = i16(answer);
  Enshutsu();
  Matsu(F.NaiseiWait);
  EndTurnAfterCommand();
}

}  // namespace

void KetteiDoumei() {
  const int city = F.SelToshi;
  if (!IsToshi(city)) return;  // a click beside the markers chooses nobody
  const int lord = F.ToshiKun[city];
  if (F.ToshiSentakuFuka[city] != 0 || !IsKunshu(lord)) {
    KoukaOn(2);
    return;
  }
  F.SelKun = u8(lord);
  F.Kingaku = i16(kGiftPerCity * F.KunToshiSuu[lord]);
  F.GameMode = kModeConfirmAlliance;
  Enshutsu();
}

void AnswerAlliance() {
  if (F.SelCom == 18) {
    Cansel();  // "いいえ" is the question's own cancel
    return;
  }
  if (F.SelCom == 17) Negotiate();
}

void BackToAllianceChoice() {
  KoukaOn(6);
  F.GameMode = kModeAllianceTarget;
  ResetMap();
  SentakuFukaByouga();
}

}  // namespace velmora
