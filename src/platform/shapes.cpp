// Lines and boxes with the pixel rules of the old pen, which the screens' layouts rely on:
// a line stops one pixel short of its end point, a box covers both of its corner points.
//
// Pen width: a pen w pixels wide covers, across the line, the pixels c - w/2 .. c - w/2 + w - 1
// around the ideal position c (w/2 rounded down). Width 1 is the line itself; width 2 adds the
// neighbour above a mostly horizontal line and left of a mostly vertical one, as the old
// filled-polygon pen did with its extra pixel of an even width on the top and left side.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/surface.h"

namespace plat {

namespace {

// A pen wider than this is no pen the game has; the cap keeps a wild argument cheap.
constexpr int kWidestPen = 64;

int PenWidth(int width) { return std::clamp(width, 1, kWidestPen); }

// Fills the inclusive rectangle, clipped; true when any pixel was written.
bool FillInclusive(Surface& dst, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                   Pixel colour) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, dst.width() - 1);
  y2 = std::min<std::int64_t>(y2, dst.height() - 1);
  if (x1 > x2 || y1 > y2) return false;
  for (std::int64_t y = y1; y <= y2; ++y) {
    Pixel* row = dst.row(int(y));
    std::fill(row + x1, row + x2 + 1, colour);
  }
  return true;
}

bool Inside(const Surface& s, std::int64_t x, std::int64_t y) {
  return x >= 0 && y >= 0 && x < s.width() && y < s.height();
}

// End points anywhere in the int range make 2·k·dx overflow 64 bits, so the position along the
// line is worked out in 128.
__extension__ typedef __int128 Wide;

// The nearest whole point to a + k·d / steps (halves round up), for steps > 0.
std::int64_t Along(std::int64_t a, std::int64_t k, std::int64_t d, std::int64_t steps) {
  const Wide num = Wide(2) * k * d + steps, den = Wide(2) * steps;
  const Wide q = num >= 0 ? num / den : -((-num + den - 1) / den);
  return a + std::int64_t(q);
}

}  // namespace

void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour, int width) {
  const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
  const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  if (steps == 0) return;  // the only pixel is the end pixel
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int pen = PenWidth(width);
  const int before = pen / 2;

  // The major coordinate moves one pixel per step, so only the steps whose major coordinate
  // can touch the surface need walking, however far away the end points are.
  const std::int64_t majorStart = xMajor ? x1 : y1;
  const std::int64_t majorDir = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t majorSize = xMajor ? dst.width() : dst.height();
  std::int64_t kFirst = 0, kLast = steps - 1;
  if (majorDir > 0) {
    kFirst = std::max<std::int64_t>(kFirst, -majorStart);
    kLast = std::min<std::int64_t>(kLast, majorSize - 1 - majorStart);
  } else {
    kFirst = std::max<std::int64_t>(kFirst, majorStart - (majorSize - 1));
    kLast = std::min<std::int64_t>(kLast, majorStart);
  }

  bool drawn = false;
  for (std::int64_t k = kFirst; k <= kLast; ++k) {
    const std::int64_t px = Along(x1, k, dx, steps);
    const std::int64_t py = Along(y1, k, dy, steps);
    for (int t = 0; t < pen; ++t) {
      const std::int64_t across = t - before;
      const std::int64_t qx = xMajor ? px : px + across;
      const std::int64_t qy = xMajor ? py + across : py;
      if (Inside(dst, qx, qy)) {
        dst.row(int(qy))[qx] = colour;
        drawn = true;
      }
    }
  }
  if (drawn) dst.Touch();
}

void DrawBox(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour, int width) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int pen = PenWidth(width);
  const std::int64_t before = pen / 2, after = pen - 1 - before;
  // Each edge is a band of the pen's width centred on it; the bands meet in full corners.
  const std::int64_t left = std::int64_t(x1) - before, right = std::int64_t(x2) + after;
  const std::int64_t top = std::int64_t(y1) - before, bottom = std::int64_t(y2) + after;
  bool drawn = false;
  drawn |= FillInclusive(dst, left, top, right, std::int64_t(y1) + after, colour);
  drawn |= FillInclusive(dst, left, std::int64_t(y2) - before, right, bottom, colour);
  drawn |= FillInclusive(dst, left, top, std::int64_t(x1) + after, bottom, colour);
  drawn |= FillInclusive(dst, std::int64_t(x2) - before, top, right, bottom, colour);
  if (drawn) dst.Touch();
}

void FillBox(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour) {
  if (FillInclusive(dst, x1, y1, x2, y2, colour)) dst.Touch();
}

}  // namespace plat
