// The scenes of the player's main commands: the questions that confirm a war or a new capital,
// the panels of a search and of a capital move in progress, and the messages that close them.
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/map_panel.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/window_text.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The lord's side of the panel drawn afresh over its background, the commands still closed.
void RedrawLordPanel() {
  MasuTensou(2, 1, 34, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  KunshuData(F.MyKun);
  PutNCom(F.MyKun);
  PutGCom(F.MyKun);
  ComFuka();
}

}  // namespace

void ConfirmChoiceScene() { LayoutQ(kWholeScreen, WString); }

void SearchingScene() {
  LayoutP(WString);
  KoukaOn(19);
  PanelRiseAnimation();
}

void SearchOutcomeScene() {
  WindowSyoukyo();
  LayoutM({10, 11, 25, 17}, WString);
}

void GeneralFoundScene() {
  WindowSyoukyo();
  LayoutQ({9, 9, 26, 16}, WString);
}

void RecruitGreetingScene() {
  LayoutF(F.SelBu, {22}, WString);
  RiseAnimation();
}

void MovingCapitalScene() {
  LayoutP(WString);
  KoukaOn(19);
  PanelRiseAnimation();
  KoukaOn(27);
  // The march passes across the picture: the long picture slides under its window.
  constexpr int kX = 218, kY = 138, kW = 123, kH = 92;
  for (int k = 1; k <= 181; k += 2) {
    GazouTensou(U.Display[1], kX, kY, kW, kH, U.HChip, k, 0);
    GazouTensou(U.Display[0], kX, kY, kW, kH, U.Display[1], kX, kY);
    Matsu(20);
  }
}

void CapitalMovedScene() {
  // The panel names the new capital and the control it kept.
  RedrawLordPanel();
  LayoutM(kWholeScreen, WString);
}

void RestingScene() {
  MasuTensou(2, 1, 34, 9, 48, 17);
  ComFuka();
  LayoutM(kWholeScreen, WString);
}

}  // namespace velmora
