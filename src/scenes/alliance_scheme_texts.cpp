#include "scenes/alliance_scheme_texts.h"

#include <string>
#include <string_view>
#include <vector>

#include "campaign/schemes.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/map_text.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The windows over the map are centred on this column; a message's two lines stand on these rows.
constexpr int kWindowCentre = 280;
constexpr int kMessageRow1 = 212, kMessageRow2 = 236;

void CentredLine(int y, std::string_view text) {
  MojiKage(U.Display[1], kWindowCentre - MapTextWidth(11, text) / 2, y, text);
}

void Message(std::string_view line1, std::string_view line2) {
  CentredLine(kMessageRow1, line1);
  CentredLine(kMessageRow2, line2);
}

// A label in the middle of answer button n, as it stands.
void ButtonLabel(int n, std::string_view text) {
  const std::size_t i = std::size_t(n);
  const int cx = (U.ComX1[i] + U.ComX2[i]) / 2;
  MojiKage(U.Display[1], cx - MapTextWidth(11, text) / 2, U.ComY1[i] + 9, text);
}

std::string CityName(int to) { return IsToshi(to) ? F.ToshiName[to] : std::string(); }

// The lord on the other side of an alliance the player is part of.
int Partner() { return F.NowKun == F.MyKun ? F.SelKun : F.NowKun; }

void VolunteerOffer() {
  const int a = KousakushaNow();
  if (!IsBusho(a)) return;
  plat::Surface& d = U.Display[1];
  MojiKage(d, 206, 146, F.BuName[a] + "（" + F.BuYomi[a] + "）");
  const std::vector<std::string> lines =
      StyleLines(kModeSchemeVolunteer, F.BuKuchou[a],
                 {{"city", CityName(F.SelTo)}, {"lord", KunName(F.SelKun)}});
  for (std::size_t i = 0; i < lines.size() && i < 3; ++i)
    MojiKage(d, 206, 170 + 16 * int(i), lines[i]);
  ButtonLabel(21, "了承");
  ButtonLabel(22, "却下");
}

// A rival's scheme that struck the player's own city is told from the victim's side.
bool PlayerStruck() { return F.SelKun == F.MyKun && F.NowKun != F.MyKun; }

}  // namespace

void AllianceWindowText() {
  switch (F.GameMode) {
    case kModeConfirmAlliance:
      CentredLine(162, KunName(F.SelKun) + "でよろしいですか？");
      CentredLine(184, "（金：" + std::to_string(F.Kingaku) + "）");
      MojiKage(U.Display[1], 209, 216, "はい");
      MojiKage(U.Display[1], 316, 216, "いいえ");
      break;
    case kModeNegotiating: PanelLabel("…交渉中…"); break;
    case kModeAllianceAccepted: Message(KunName(Partner()) + "と同盟を", "締結しました"); break;
    case kModeAllianceRefused: CentredLine(224, "断られました"); break;
    default: break;
  }
}

void SchemeWindowText() {
  const std::string city = CityName(F.SelTo);
  switch (F.GameMode) {
    case kModeSchemeVolunteer: VolunteerOffer(); break;
    case kModeSchemeUnderWay: {
      // The work on the label plate, as every action panel has it; the target as a caption on
      // a black band under the picture.
      const std::string target = "対象都市:" + city;
      plat::FillBox(U.Display[1], 215, 233, 343, 245, plat::Rgb(0, 0, 0));
      MojiByouga(U.Display[1], 279 - MapTextWidth(9, target) / 2, 233, 9, true,
                 plat::Rgb(255, 255, 255), target);
      PanelLabel("工作実行中");
      break;
    }
    case kModeSchemeRaid:
    case kModeSchemeWallDamage:
      if (PlayerStruck()) {
        Message(city + "が" + KunName(F.NowKun) + "軍に", "襲撃されました");
      } else if (F.GameMode == kModeSchemeRaid) {
        Message(city + "の守備兵を", "襲撃しました");
      } else {
        Message(city + "の城壁を", "破壊しました");
      }
      break;
    case kModeSchemeFailed: CentredLine(224, "失敗しました"); break;
    default: break;
  }
}

}  // namespace velmora
