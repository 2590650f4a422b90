// What the player sees of the computer lords' own turns: an envoy bringing him a secret letter,
// the envoy's offer of an alliance, and the news that two rivals have allied.
#include <string>
#include <string_view>
#include <vector>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/authored_lines.h"
#include "scenes/layouts.h"
#include "scenes/name_colours.h"
#include "scenes/scene.h"
#include "scenes/turn_banners.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kWindowCentre = 280;
// The F2 window is F three cells lower.
constexpr int kF2Drop = 48;

void CentredLine(int y, std::string_view text) {
  MojiKage(U.Display[1], kWindowCentre - MapTextWidth(11, text) / 2, y, text);
}

// A label in the middle of answer button n, as it stands.
void ButtonLabel(int n, std::string_view text) {
  const std::size_t i = std::size_t(n);
  const int cx = (U.ComX1[i] + U.ComX2[i]) / 2;
  MojiKage(U.Display[1], cx - MapTextWidth(11, text) / 2, U.ComY1[i] + 9, text);
}

// The envoy names himself and speaks for his lord: the offer, the gift and the two answers.
void OfferText(int envoy) {
  plat::Surface& d = U.Display[1];
  if (IsBusho(envoy)) {
    MojiKage(d, 206, 146 + kF2Drop, F.BuName[envoy] + "（" + F.BuYomi[envoy] + "）");
    const std::vector<std::string> lines = StyleLines(
        kModeRivalAllianceOffer, F.BuKuchou[envoy],
        {{"lord", KunName(F.NowKun)}, {"you", KunName(F.MyKun)}, {"gold", std::to_string(F.Kingaku)}});
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i)
      MojiKage(d, 206, 170 + kF2Drop + 16 * int(i), lines[i]);
  }
  ButtonLabel(21, "受諾");
  ButtonLabel(22, "拒否");
}


}  // namespace

void RivalEnvoyScene() {
  // The rival's turn window goes; the letter's news unrolls over the map.
  ClearTurnWindow();
  KoukaOn(19);
  LayoutS([] {
    CentredLine(134, KunName(F.NowKun) + "の使者が");
    CentredLine(151, "密書を持って参りました");
  });
  UnrollAnimation();
}

void RivalOfferScene() {
  // Whoever his lord sends: the envoy is drawn afresh each time the offer is drawn.
  const int L = F.NowKun;
  const int count = IsKunshu(L) ? KunBushoCount(L) : 0;
  const int envoy = count > 0 ? F.KunBusho[Rng().Between1And(count)][L] : 0;
  LayoutF2(envoy, {21, 22}, [envoy] { OfferText(envoy); });
  KoukaOn(17);
  RiseAnimation(176);
  F.GameMode = kRequestRivalAllianceOffer;
}

void RivalsAlliedScene() {
  ClearTurnWindow();
  CaptionCard("同盟締結");
  LayoutB([] {
    // The two lords' names stand out in the lords' colour.
    ColouredLine(kWindowCentre, 216, {{KunName(F.NowKun), LordColour()},
                                      {"と", kPlainText},
                                      {KunName(F.SelKun), LordColour()},
                                      {"が", kPlainText}});
    ColouredLine(kWindowCentre, 236, {{"同盟を結んだようです", kPlainText}});
  });
  MasuTensou(1, 0, 0, 0, 48, 36);
  Matsu(F.NaiseiWait);
  WindowSyoukyo();
}

}  // namespace velmora
