#include "scenes/animations.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kStepMs = 20;

// One step: a part of the work buffer to the screen, then the pause that makes it a frame.
void Show(int X, int Y, int W, int H, int SX, int SY) {
  GazouTensou(U.Display[0], X, Y, W, H, U.Display[1], SX, SY);
  Matsu(kStepMs);
}

}  // namespace

void RiseAnimation(int Top) {
  for (int k = 128; k >= 0; k -= 16) Show(80, Top + k, 400, 144 - k, 80, Top);
}

void PanelRiseAnimation() {
  for (int k = 176; k >= 0; k -= 16) Show(200, 120 + k, 160, 176 - k, 200, 120);
}

void UnrollAnimation() {
  for (int k = 6; k <= 42; k += 6) Show(160, 128, 240, k, 160, 170 - k);
}

void LiftAnimation() {
  for (int k = 8; k <= 80; k += 8) Show(160, 272 - k, 240, k, 160, 192);
}

void WidenAnimation(int Top, int Bottom) {
  for (int k = 15; k <= 120; k += 15) Show(280 - k, Top, 2 * k + 1, Bottom - Top + 1, 280 - k, Top);
}

}  // namespace velmora
