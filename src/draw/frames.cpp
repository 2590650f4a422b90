// The frame styles of the windows and the removal of a dialog saved in ChipT.
#include "draw/frames.h"

#include "draw/drawing.h"
#include "draw/tiles.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The tiles of one frame style, by their numbers on the tile sheet.
struct FrameTiles {
  int top, bottom, left, right;
  int topLeft, topRight, bottomLeft, bottomRight;
};

constexpr FrameTiles kPlainFrame = {1, 1, 0, 0, 24, 25, 36, 37};
constexpr FrameTiles kWindowFrame = {6, 19, 18, 7, 4, 5, 16, 17};
constexpr FrameTiles kBattleFieldFrame = {9, 9, 8, 8, 34, 35, 46, 47};
constexpr int kWindowInside = 39;

void EdgesAndCorners(int DNo, int PX, int PY, int PXX, int PYY, const FrameTiles& t) {
  for (int x = PX + 1; x < PXX; ++x) {
    ChipByouga(DNo, x, PY, t.top);
    ChipByouga(DNo, x, PYY, t.bottom);
  }
  for (int y = PY + 1; y < PYY; ++y) {
    ChipByouga(DNo, PX, y, t.left);
    ChipByouga(DNo, PXX, y, t.right);
  }
  ChipByouga(DNo, PX, PY, t.topLeft);
  ChipByouga(DNo, PXX, PY, t.topRight);
  ChipByouga(DNo, PX, PYY, t.bottomLeft);
  ChipByouga(DNo, PXX, PYY, t.bottomRight);
}

// The city-information window's look: a fine black grid over the whole rectangle, framed by
// two white lines and a black one between them.
void HatchedWindow(plat::Surface& d, int PX, int PY, int PXX, int PYY) {
  const int left = 16 * PX, top = 16 * PY, right = 16 * PXX + 16, bottom = 16 * PYY + 16;
  for (int y = top; y <= bottom; y += 2) plat::DrawLine(d, left, y, right, y, 0);
  for (int x = left; x <= right; x += 2) plat::DrawLine(d, x, top, x, bottom, 0);
  struct Inset {
    int k;
    plat::Pixel colour;
  };
  constexpr Inset kInsets[] = {{9, plat::Rgb(255, 255, 255)},
                               {2, plat::Rgb(255, 255, 255)},
                               {6, 0}};
  for (const Inset& i : kInsets)
    Shikaku(d, left + i.k, top + i.k, right - i.k, bottom - i.k, i.colour, "B");
}

// A 16 x 16 piece of the tile sheet that lies off the tile grid, to cell (CX, CY).
void PieceByouga(int DNo, int CX, int CY, int SX, int SY) {
  GazouTensou(U.Display[std::size_t(DNo)], 16 * CX, 16 * CY, 16, 16, U.Chip[0], SX, SY);
}

}  // namespace

void MakeWindow(int DNo, int PX, int PY, int PXX, int PYY, int Naka) {
  if (F.AmiWakuFlg) {
    // Its own lines lie inside the border cells, where edge tiles would cover them whole, so
    // this style keeps them in place of the tiles.
    HatchedWindow(U.Display[std::size_t(DNo)], PX, PY, PXX, PYY);
    return;
  }
  if (Naka == -1)
    for (int y = PY + 1; y < PYY; ++y)
      for (int x = PX + 1; x < PXX; ++x) ChipByouga(DNo, x, y, kWindowInside);
  EdgesAndCorners(DNo, PX, PY, PXX, PYY, kWindowFrame);
}

void makewaku(int DNo, int PX, int PY, int PXX, int PYY) {
  // The panel's inside and sides are part of the background, so that restoring the map keeps
  // them; only its top, bottom and corners go where the caller asks.
  constexpr int kLeftX = 64, kInsideX = 72, kRightX = 80, kPieceY = 40;
  for (int y = PY + 1; y < PYY; ++y) {
    for (int x = PX + 1; x < PXX; ++x) PieceByouga(2, x, y, kInsideX, kPieceY);
    PieceByouga(2, PX, y, kLeftX, kPieceY);
    PieceByouga(2, PXX, y, kRightX, kPieceY);
  }
  for (int x = PX + 1; x < PXX; ++x) {
    ChipByouga(DNo, x, PY, 43);
    ChipByouga(DNo, x, PYY, 42);
  }
  ChipByouga(DNo, PX, PY, 28);
  ChipByouga(DNo, PXX, PY, 29);
  ChipByouga(DNo, PX, PYY, 40);
  ChipByouga(DNo, PXX, PYY, 41);
}

void WakuByouga(int DNo, int X1, int Y1, int X2, int Y2) {
  EdgesAndCorners(DNo, X1, Y1, X2, Y2, kPlainFrame);
}

void MakeFlameYasen(int DNo, int PX, int PY, int PXX, int PYY) {
  EdgesAndCorners(DNo, PX, PY, PXX, PYY, kBattleFieldFrame);
}

void BevelFrame(plat::Surface& d, int x1, int y1, int x2, int y2, int from) {
  for (int k = from; k <= 6; ++k)
    plat::DrawBox(d, x1 + k, y1 + k, x2 - k, y2 - k, plat::Rgb(42 * k, 32 * k, 26 * k));
}

void SaveDialogArea() {
  // The title leaves ChipT smaller than the dialog area it must now hold.
  if (U.ChipT.width() < kDialogW || U.ChipT.height() < kDialogH) U.ChipT.Resize(kDialogW, kDialogH);
  GazouTensou(U.ChipT, 0, 0, kDialogW, kDialogH, U.Display[1], kDialogX, kDialogY);
}

void WindowSyoukyo() {
  GazouTensou(U.Display[1], kDialogX, kDialogY, kDialogW, kDialogH, U.ChipT, 0, 0);
  GazouTensou(U.Display[0], 0, 0, 528, 544, U.Display[1], 0, 0);
}

void WindowSyoukyoSingo() {
  constexpr int kShortH = 192;
  GazouTensou(U.Display[1], kDialogX, kDialogY, kDialogW, kShortH, U.ChipT, 0, 0);
  GazouTensou(U.Display[0], kDialogX, kDialogY, kDialogW, kShortH, U.Display[1], kDialogX,
              kDialogY);
}

}  // namespace velmora
