// The scenes of the player's scheme: a volunteer offers to go, the scheme under way on the action
// panel, and what came of it.
#include "campaign/schemes.h"
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "scenes/animations.h"
#include "scenes/layouts.h"
#include "scenes/scene.h"
#include "scenes/window_text.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// A scheme is offered on red, not on the blue of the other speakers.
constexpr plat::Pixel kSchemeStripes = plat::Rgb(226, 78, 60);
constexpr int kSchemeCost = 100;

}  // namespace

void VolunteerScene() {
  LayoutF(KousakushaNow(), {21, 22},
          [] {
            CostPlate(kSchemeCost);
            WString();
          },
          kSchemeStripes);
  KoukaOn(13);
  RiseAnimation();
}

void SchemeUnderWayScene() {
  LayoutP(WString);
  KoukaOn(19);
  PanelRiseAnimation();
}

void SchemeOutcomeScene() {
  if (F.GameMode == kModeSchemeFailed) {
    WindowSyoukyo();
  } else {
    // The city's figures have changed: the map is drawn afresh rather than put back.
    ResetMap();
    MasuTensou(1, 0, 0, 0, 34, 36);
  }
  LayoutM({10, 12, 25, 17}, WString);
}

}  // namespace velmora
