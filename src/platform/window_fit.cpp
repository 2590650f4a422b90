#include "platform/window_fit.h"

#include <algorithm>

#include "platform/backend.h"

namespace plat {
namespace {

long long FloorDiv(long long a, long long b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int LargestFittingScale(int w, int h) {
  return std::max(1, std::min(w / kWindowWidth, h / kWindowHeight));
}

Placement FullScreenPlacement(int w, int h, bool wholeMultiples) {
  Placement p;
  if (wholeMultiples) {
    const int scale = LargestFittingScale(w, h);
    p.w = kWindowWidth * scale;
    p.h = kWindowHeight * scale;
  } else if (w * 3 >= h * 4) {
    p.h = h;
    p.w = h * 4 / 3;
  } else {
    p.w = w;
    p.h = w * 3 / 4;
  }
  p.x = (w - p.w) / 2;
  p.y = (h - p.h) / 2;
  return p;
}

int SharpStepScale(const Placement& p) {
  const int across = (p.w + kWindowWidth - 1) / kWindowWidth;
  const int down = (p.h + kWindowHeight - 1) / kWindowHeight;
  return std::max({1, across, down});
}

bool ScreenToPicture(const Placement& p, int sx, int sy, int& px, int& py) {
  if (p.w <= 0 || p.h <= 0) return false;
  const long long dx = sx - p.x, dy = sy - p.y;
  // The renderer fills a screen pixel from the picture under its centre, (d + 1/2) * 800 / w;
  // the mouse takes the same pixel, so a click lands on what the player sees under it.
  // Off the picture the same rule goes on (rounding down), so a drag that leaves it keeps moving.
  px = int(FloorDiv((2 * dx + 1) * kWindowWidth, 2LL * p.w));
  py = int(FloorDiv((2 * dy + 1) * kWindowHeight, 2LL * p.h));
  return dx >= 0 && dy >= 0 && dx < p.w && dy < p.h;
}

}  // namespace plat
