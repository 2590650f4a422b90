// Window frames: every dialog and menu is a rectangle of 16 x 16 frame tiles drawn into a screen
// buffer, with what it covers saved in ChipT so that it can be taken away again.
#pragma once

#include "platform/surface.h"

namespace velmora {

// The standard dialog area of the map, saved into ChipT before a dialog is drawn.
inline constexpr int kDialogX = 80, kDialogY = 96, kDialogW = 400, kDialogH = 224;

// The plain frame on the cell rectangle.
void WakuByouga(int DNo, int X1, int Y1, int X2, int Y2);
// The window frame around (PX, PY)..(PXX, PYY) of Display(DNo); Naka = -1 fills the inside.
// While AmiWakuFlg is set it is drawn in the hatched style of the city-information window.
void MakeWindow(int DNo, int PX, int PY, int PXX, int PYY, int Naka);
// The panel frame: inside and side columns go to the background, top, bottom and corners to
// Display(DNo).
void makewaku(int DNo, int PX, int PY, int PXX, int PYY);
// The frame of the battle fields.
void MakeFlameYasen(int DNo, int PX, int PY, int PXX, int PYY);

// Keeps the dialog area of the work buffer in ChipT, so the window drawn over it can be taken
// away again.
void SaveDialogArea();
// The graded bevel of the title, the options and the game's plates: outline k of the six or
// seven drawn k pixels inside (x1, y1)..(x2, y2) in RGB(42k, 32k, 26k), darkest outside. The
// outermost is k = 0 (black) or, where the frame starts inside a border, k = 1.
void BevelFrame(plat::Surface& d, int x1, int y1, int x2, int y2, int from = 1);
// Removing a dialog saved in ChipT.
void WindowSyoukyo();
void WindowSyoukyoSingo();  // the 400 x 192 dialogs

}  // namespace velmora
