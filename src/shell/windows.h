// Windows, frames and message slides: every dialog, menu and speech bubble is a rectangle of
// 16 x 16 frame tiles drawn into a screen buffer, or a 320 x 160 picture composed in ChipT and
// slid onto the screen. Also the small indicators drawn over the map and the battle field.
#pragma once

namespace velmora {

// Fixed places. The standard dialog area of the map, saved into ChipT before a dialog is drawn.
inline constexpr int kDialogX = 80, kDialogY = 96, kDialogW = 400, kDialogH = 224;
// The speech window on the screen; its picture is composed at (0, 0) of ChipT.
inline constexpr int kSpeechX = 224, kSpeechY = 96, kSpeechW = 320, kSpeechH = 160;

// ---- Frames on cell rectangles ----
// The window frame around (PX, PY)..(PXX, PYY) of Display(DNo); Naka = -1 fills the inside.
// While AmiWakuFlg is set it is drawn in the hatched style of the city-information window.
void MakeWindow(int DNo, int PX, int PY, int PXX, int PYY, int Naka);
// The panel frame: inside and side columns go to the background, top, bottom and corners to
// Display(DNo).
void makewaku(int DNo, int PX, int PY, int PXX, int PYY);
// The frame of the battle fields.
void MakeFlameYasen(int DNo, int PX, int PY, int PXX, int PYY);

// ---- Removing a dialog saved in ChipT ----
void WindowSyoukyo();
void WindowSyoukyoSingo();  // the 400 x 192 dialogs

// ---- The speech window ----
// Gives ChipT room for a speech window when a screen has left it smaller.
void EnsureSpeechCanvas();
// Composes a framed, lined speech picture on the cells (PX, PY)..(PXX, PYY) of ChipT.
void MakeWindowChipT(int PX, int PY, int PXX, int PYY, int Naka);
// Composes the current message's window in ChipT by GameMode.
void NewMsg();
// Field battle: the message pushes the battle picture down, with its sound and maybe a shake.
void MsgSlide();
// Siege: the speech window slides in from the speaker's side, and out again.
void MsgSlide2();
void MsgSlide3();

// ---- Indicators ----
// While the mouse is on a capital: the months left of each of its lord's alliances, over the
// allies' capitals, straight on the screen.
void DmonthHyouji();
// The field battle's clock and the days left.
void TimeByouga();
// Confused and over-advanced marks beside the leading units of both armies.
void JoutaiByouga();

// ---- The sortie window ----
// Redraws the parts whose argument is 1: the top candidate's face, the candidate rows, troops
// and arrows, the names in the slot buttons with the chosen one marked.
void ResetSWindow(int Kao, int GaiBu, int HeiYumi, int BuYaku);

}  // namespace velmora
