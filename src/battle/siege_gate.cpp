// The castle gate: its picture composed once in ChipT beside its silhouette, the gateway behind
// it in the background, and the gate drawn as high as the wall still stands.
#include <algorithm>

#include "battle/siege_screen.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kGateX = 320, kGateFoot = 448, kGateSize = 128;
// The gate's silhouette stands beside its picture in ChipT.
constexpr int kSilhouetteX = 128;

// The gate's picture and silhouette are each built of two 64-wide halves, so the middle of the
// sheet's 96-wide gate shows twice and the doors can meet at the seam.
void GateHalves(int intoX, int sheet, int sx) {
  const plat::Surface& s = U.Chip[std::size_t(sheet)];
  const int topY = sheet == 4 ? 128 : 0, bodyY = topY + 32;
  GazouTensou(U.ChipT, intoX, 0, 64, 32, s, sx, topY);
  GazouTensou(U.ChipT, intoX + 64, 0, 64, 32, s, sx + 32, topY);
  for (int j = 1; j <= 4; ++j) {
    GazouTensou(U.ChipT, intoX, 32 * j, 64, 32, s, sx, bodyY);
    GazouTensou(U.ChipT, intoX + 64, 32 * j, 64, 32, s, sx + 32, bodyY);
  }
}

}  // namespace

void JoumonBase() {
  plat::Surface& bg = U.Display[2];
  for (int j = 11; j <= 13; ++j) {
    GazouTensou(bg, 320, 32 * j, 64, 32, U.Chip[4], 96, 160);
    GazouTensou(bg, 384, 32 * j, 64, 32, U.Chip[4], 128, 160);
  }
  GazouTensou(bg, 320, 320, 64, 32, U.Chip[4], 96, 128);
  GazouTensou(bg, 384, 320, 64, 32, U.Chip[4], 128, 128);

  // The speech slides and the dialogs borrow ChipT too, so the gate is composed afresh before
  // each use; the fifth body row runs past the gate and is never shown.
  if (U.ChipT.width() < 2 * kGateSize || U.ChipT.height() < kGateSize + 32)
    U.ChipT.Resize(std::max(U.ChipT.width(), 2 * kGateSize),
                   std::max(U.ChipT.height(), kGateSize + 32));
  GateHalves(0, 4, 0);
  // The seam where the two doors meet.
  const plat::Pixel iron = plat::Rgb(122, 132, 192);
  plat::DrawLine(U.ChipT, 62, 8, 62, 128, iron);
  plat::DrawLine(U.ChipT, 63, 8, 63, 128, kBlack);
  plat::DrawLine(U.ChipT, 64, 8, 64, 128, kBlack);
  plat::DrawLine(U.ChipT, 65, 8, 65, 128, iron);
  GateHalves(kSilhouetteX, 1, 96);
}

void PutJoumon() {
  // The gate sinks as the wall falls: a third of a pixel for each point, whole from 384 up.
  const int wall = IsToshi(F.SelTo) ? F.ToshiJouheki[std::size_t(F.SelTo)] : 0;
  const int h = wall >= 384 ? kGateSize : std::max(0, wall / 3);
  if (h == 0) return;
  plat::Surface& work = U.Display[1];
  GazouTensou(work, kGateX, kGateFoot - h, kGateSize, h, U.ChipT, kSilhouetteX, 0, SRCPAINT);
  GazouTensou(work, kGateX, kGateFoot - h, kGateSize, h, U.ChipT, 0, 0, SRCAND);
}

}  // namespace velmora
