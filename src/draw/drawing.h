// Copies between the picture buffers and plain text on them: what every screen draws with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace velmora {

// The two colours every screen writes with.
inline constexpr plat::Pixel kBlack = plat::Rgb(0, 0, 0);
inline constexpr plat::Pixel kWhite = plat::Rgb(255, 255, 255);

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

// ---- Text ----
// A text is drawn with its top-left at (X, Y); a number is printed with a leading space for the
// sign, none before a minus. An empty text draws nothing.
void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::string_view Value);
void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::int64_t Value);
// The text the old runtime printed for a number.
std::string NumberText(std::int64_t value);

}  // namespace velmora
