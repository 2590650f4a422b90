// The shared routines every subsystem calls: copies and text on the picture buffers, sound
// effects, music, and the pause.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace velmora {

// ---- Raster operations, by the numbers the game passes ----
constexpr std::uint32_t SRCCOPY = 0xCC0020;
constexpr std::uint32_t SRCPAINT = 0xEE0086;  // OR: a sprite's white-on-black silhouette
constexpr std::uint32_t SRCAND = 0x8800C6;    // AND: the sprite's picture on white

// ---- Copies ----
void GazouTensou(plat::Surface& Dst, double X, double Y, double W, double H,
                 const plat::Surface& Src, double SX, double SY, std::uint32_t Rop = SRCCOPY);
void GazouKakudai(plat::Surface& Dst, double X, double Y, double W, double H,
                  const plat::Surface& Src, double SX, double SY, double SW, double SH,
                  std::uint32_t Rop = SRCCOPY);
// Copies the cells (X1, Y1)..(X2, Y2) of Display(Src) to the same place of Display(Dst);
// cell numbers may be halves.
void MasuTensou(int Src, int Dst, double X1, double Y1, double X2, double Y2);

// ---- Tiles and frames (cells of 16 x 16 pixels) ----
// Tile T of the tile sheet Chip(0) to cell (CX, CY) of Display(DNo).
void ChipByouga(int DNo, int CX, int CY, int T);
// Fills the cells strictly inside (X1, Y1)..(X2, Y2) of Display(1) with the window background.
void WakuNuri(int X1, int Y1, int X2, int Y2);
// The plain frame on the cell rectangle.
void WakuByouga(int DNo, int X1, int Y1, int X2, int Y2);
// A rectangle with a pen 2 pixels wide: Style "B" outlined, "BF" filled, anything else nothing.
void Shikaku(plat::Surface& Target, int X1, int Y1, int X2, int Y2, plat::Pixel Color,
             std::string_view Style);
template <typename T>
void Irekae(T& A, T& B) {
  T keep = A;
  A = B;
  B = keep;
}

// ---- Text ----
// A text is drawn with its top-left at (X, Y); a number is printed with a leading space for the
// sign, none before a minus. An empty text draws nothing.
void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::string_view Value);
void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::int64_t Value);
// The text the old runtime printed for a number.
std::string NumberText(std::int64_t value);

// ---- Sound and pacing ----
void KoukaOn(int N);
void KoukaOff();  // the null request: stops the effect playing
// The pause: more than Ms milliseconds, cut short while the space key is held.
void Matsu(int Ms);
void BgmOpen(int N);
void BgmPlay();
void BgmStop();
void BgmClose();
// What every change of music does: stop and close the old track, open and play track N, and
// poll it every 5 s so it loops. Only when music may be started.
void ChangeBgm(int N);
std::string MciSoushin(const std::string& Command);
int KetteiNextInterval();

}  // namespace velmora
