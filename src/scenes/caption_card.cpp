#include <cmath>

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The black plate of layout B.
constexpr int kPlateX1 = 170, kPlateY1 = 202, kPlateX2 = 390, kPlateY2 = 262;
constexpr int kCaptionSize = 20;

// A fresh plate with the caption on it, to the work buffer and the screen. The plate is composed
// apart so that a caption still below the plate's edge is cut off instead of spilling on the frame.
void ShowPlate(std::string_view Caption, int Y, int Grey) {
  plat::Surface plate;
  plate.Resize(kPlateX2 - kPlateX1 + 1, kPlateY2 - kPlateY1 + 1);
  const int x = (plate.width() - MapTextWidth(kCaptionSize, Caption)) / 2;
  MojiByouga(plate, x, Y - kPlateY1, kCaptionSize, true, plat::Rgb(Grey, Grey, Grey), Caption);
  GazouTensou(U.Display[1], kPlateX1, kPlateY1, plate.width(), plate.height(), plate, 0, 0);
  GazouTensou(U.Display[0], kPlateX1, kPlateY1, plate.width(), plate.height(), plate, 0, 0);
  Matsu(20);
}

}  // namespace

void CaptionCard(std::string_view Caption) {
  LayoutB(nullptr);
  WidenAnimation();
  KoukaOn(19);
  // The caption slows as it arrives: the step shrinks from four pixels to none.
  int y = 260;
  for (int k = 1; k <= 16; ++k) {
    y -= int(std::nearbyint((32.0 - 2.0 * k) / 8.0));
    ShowPlate(Caption, y, 255);
  }
  Matsu(700);
  for (int k = 1; k <= 20; ++k) ShowPlate(Caption, y, 255 - 6 * k);
  Matsu(300);
}

}  // namespace velmora
