#include "scenes/action_panel.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "platform/surface.h"

namespace velmora {
namespace {

constexpr int kFrames = 7;
constexpr int kFrameMs = 480;
constexpr int kAfterMs = 500;
// The pips sit on the panel's stripes between its outline (to y 124) and the picture plate (from
// y 135), centred on the panel's middle column.
constexpr int kPipSize = 6, kPipGap = 6, kPipY = 127;
constexpr int kPipsLeft = 280 - (kFrames * kPipSize + (kFrames - 1) * kPipGap) / 2;

void Pip(int i, plat::Pixel fill) {
  plat::Surface& d = U.Display[1];
  const int x = kPipsLeft + i * (kPipSize + kPipGap);
  plat::FillBox(d, x, kPipY, x + kPipSize - 1, kPipY + kPipSize - 1, plat::Rgb(0, 0, 0));
  plat::FillBox(d, x + 1, kPipY + 1, x + kPipSize - 2, kPipY + kPipSize - 2, fill);
}

}  // namespace

void ActionPanelFrames() {
  constexpr plat::Pixel kDark = plat::Rgb(96, 30, 22), kLit = plat::Rgb(255, 208, 143);
  for (int i = 0; i < kFrames; ++i) Pip(i, kDark);
  constexpr int kStripW = kFrames * (kPipSize + kPipGap);
  for (int frame = 0; frame < kFrames; ++frame) {
    Pip(frame, kLit);
    GazouTensou(U.Display[0], kPipsLeft, kPipY, kStripW, kPipSize, U.Display[1], kPipsLeft, kPipY);
    KoukaOn(15);
    Matsu(kFrameMs);
  }
  Matsu(kAfterMs);
}

}  // namespace velmora
