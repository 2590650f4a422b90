// Window frames: every dialog and menu is a rectangle of 16 x 16 frame tiles drawn into a screen
// buffer, with what it covers saved in ChipT so that it can be taken away again.
#pragma once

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
// Removing a dialog saved in ChipT.
void WindowSyoukyo();
void WindowSyoukyoSingo();  // the 400 x 192 dialogs

}  // namespace velmora
