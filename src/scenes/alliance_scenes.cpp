// The scenes of the alliance the player offers: the question with the gift, the negotiation
// panel, and the answer on the map.
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/window_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The gold figure of the side panel, restored from the background, written anew and shown.
void RedrawGold() {
  MasuTensou(2, 1, 38, 18, 42, 19.5);
  PanelNumber(623, 295, F.KunKane[F.MyKun]);
  MasuTensou(1, 0, 38, 18, 42, 19.5);
}

// When a rival made the alliance on his own turn, the lord at work is named over the map as
// during every rival's turn.
void ActingLordPlate() {
  plat::Surface& d = U.Display[1];
  MakeWindow(1, 11, 9, 23, 12, -1);
  plat::FillBox(d, 184, 152, 376, 200, plat::Rgb(0, 0, 0));
  plat::DrawBox(d, 184, 152, 376, 200, plat::Rgb(255, 127, 117));
  const int k = F.NowKun >= 1 && F.NowKun <= kKunLast ? F.NowKun : 0;
  const std::string name = k ? F.BuName[F.KunBu[std::size_t(k)]] : std::string();
  HaloTextCentred(d, 280, 158, 12, plat::Rgb(255, 255, 255), plat::Rgb(0, 0, 0), "戦略中");
  HaloTextCentred(d, 280, 178, 12, plat::Rgb(255, 255, 255), plat::Rgb(0, 0, 0), name);
}

}  // namespace

void ConfirmAllianceScene() { LayoutQ(kWholeScreen, WString); }

void NegotiationScene() {
  LayoutP(WString);
  KoukaOn(19);
  PanelRiseAnimation();
}

void AllianceAcceptedScene() {
  // The map shows the new ally's mark, and the panel the gold the gift has cost.
  ResetMap();
  RedrawGold();
  if (F.NowKun != F.MyKun) ActingLordPlate();
  if (U.ChipT.width() < kDialogW || U.ChipT.height() < kDialogH) U.ChipT.Resize(kDialogW, kDialogH);
  GazouTensou(U.ChipT, 0, 0, kDialogW, kDialogH, U.Display[1], kDialogX, kDialogY);
  LayoutM({1, 1, 34, 35}, WString);
}

void AllianceRefusedScene() {
  WindowSyoukyo();
  LayoutM({10, 12, 25, 17}, WString);
}

}  // namespace velmora
