/*
 * Wraps the platform blitter and text renderer in the game's calls: coordinates come in as doubles
 * and are rounded to whole pixels, raster-operation codes are mapped to the platform's, and cell
 * copies work on a 16-pixel grid of the display buffers.
 */
#include "draw/drawing.h"

#include "draw/ui.h"
#include "engine/machine.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {
namespace {

// SRCCOPY and any unknown code both copy plainly.
plat::Rop RopOf(std::uint32_t rop) {
  switch (rop) {
    case SRCPAINT: return plat::Rop::Paint;
    case SRCAND: return plat::Rop::And;
    default: return plat::Rop::Copy;
  }
}

// The old blitter took whole pixels: fractional arguments were rounded, halves to even.
int Px(double v) { return int(RoundHalfEven(v)); }

}  // namespace

void GazouTensou(plat::Surface& Dst, double X, double Y, double W, double H,
                 const plat::Surface& Src, double SX, double SY, std::uint32_t Rop) {
  plat::Blit(Dst, Px(X), Px(Y), Px(W), Px(H), Src, Px(SX), Px(SY), RopOf(Rop));
}

void GazouKakudai(plat::Surface& Dst, double X, double Y, double W, double H,
                  const plat::Surface& Src, double SX, double SY, double SW, double SH,
                  std::uint32_t Rop) {
  plat::StretchBlit(Dst, Px(X), Px(Y), Px(W), Px(H), Src, Px(SX), Px(SY), Px(SW), Px(SH),
                    RopOf(Rop));
}

void MasuTensou(int Src, int Dst, double X1, double Y1, double X2, double Y2) {
  // Cells are 16 pixels: (1, 2)..(3, 2.5) copies, from x 16 and y 32, a block 32 wide and 8 high.
  const double x = 16 * X1, y = 16 * Y1;
  GazouTensou(U.Display[std::size_t(Dst)], x, y, 16 * X2 - x, 16 * Y2 - y,
              U.Display[std::size_t(Src)], x, y);
}

std::string NumberText(std::int64_t value) {
  // 5 prints as " 5", -5 as "-5".
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::string_view Value) {
  // Nothing is drawn while there is no text renderer.
  if (Value.empty() || !M().text) return;
  plat::TextStyle style;
  style.points = Size;
  style.bold = Bold;
  M().text->Draw(Target, X, Y, Value, style, Color);
}

void MojiByouga(plat::Surface& Target, int X, int Y, int Size, bool Bold, plat::Pixel Color,
                std::int64_t Value) {
  // A number always has text, so 0 still draws " 0".
  MojiByouga(Target, X, Y, Size, Bold, Color, NumberText(Value));
}

}  // namespace velmora
