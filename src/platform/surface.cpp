#include "platform/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace plat {

void Surface::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(std::size_t(width_) * std::size_t(height_), 0);
  Touch();
}

void Surface::Fill(Pixel colour) {
  std::fill(pixels_.begin(), pixels_.end(), colour);
  Touch();
}

namespace {

// The callers pass whatever their arithmetic produced (off-screen positions, sizes larger
// than any surface), so the clipping works in 64 bits where nothing can overflow.
struct CopyRect {
  std::int64_t x, y, w, h, sx, sy;
};

// Shrinks the rectangle to the part that lies inside both surfaces; false when nothing is left.
bool ClipCopy(CopyRect& r, int dstW, int dstH, int srcW, int srcH) {
  if (r.w <= 0 || r.h <= 0) return false;
  auto clipStart = [](std::int64_t& pos, std::int64_t& other, std::int64_t& size) {
    if (pos < 0) {
      other -= pos;
      size += pos;
      pos = 0;
    }
  };
  clipStart(r.x, r.sx, r.w);
  clipStart(r.sx, r.x, r.w);
  clipStart(r.y, r.sy, r.h);
  clipStart(r.sy, r.y, r.h);
  r.w = std::min({r.w, std::int64_t(dstW) - r.x, std::int64_t(srcW) - r.sx});
  r.h = std::min({r.h, std::int64_t(dstH) - r.y, std::int64_t(srcH) - r.sy});
  return r.w > 0 && r.h > 0;
}

void ApplyRow(Pixel* d, const Pixel* s, std::size_t n, Rop rop) {
  switch (rop) {
    case Rop::Copy:
      std::memmove(d, s, n * sizeof(Pixel));
      break;
    case Rop::Paint:
      for (std::size_t i = 0; i < n; ++i) d[i] |= s[i];
      break;
    case Rop::And:
      for (std::size_t i = 0; i < n; ++i) d[i] &= s[i];
      break;
  }
}

void BlitClipped(Surface& dst, const CopyRect& r, const Surface& src, Rop rop) {
  const int w = int(r.w), h = int(r.h);
  const int x = int(r.x), y = int(r.y), sx = int(r.sx), sy = int(r.sy);
  const bool same = &dst == &src;
  if (same && rop != Rop::Copy) {
    // OR and AND read and write pixel by pixel, so an overlapping area on one surface would
    // read pixels it has already changed; a private copy of the source keeps it exact.
    Surface source(w, h);
    for (int j = 0; j < h; ++j)
      std::memcpy(source.row(j), src.row(sy + j) + sx, std::size_t(w) * sizeof(Pixel));
    for (int j = 0; j < h; ++j) ApplyRow(dst.row(y + j) + x, source.row(j), std::size_t(w), rop);
    return;
  }
  // memmove handles the overlap within a row; walking the rows upward when the copy moves
  // down keeps the rows still to be read intact.
  if (same && y > sy) {
    for (int j = h - 1; j >= 0; --j)
      ApplyRow(dst.row(y + j) + x, src.row(sy + j) + sx, std::size_t(w), rop);
  } else {
    for (int j = 0; j < h; ++j)
      ApplyRow(dst.row(y + j) + x, src.row(sy + j) + sx, std::size_t(w), rop);
  }
}

}  // namespace

void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  CopyRect r{x, y, w, h, sx, sy};
  if (!ClipCopy(r, dst.width(), dst.height(), src.width(), src.height())) return;
  BlitClipped(dst, r, src, rop);
  dst.Touch();
}

namespace {

// The source pixel under the centre of destination pixel i of a stretch from `from` to `to`
// pixels: floor((i + 1/2) * from / to), in whole numbers.
std::int64_t NearestSource(std::int64_t i, std::int64_t from, std::int64_t to) {
  return ((2 * i + 1) * from) / (2 * to);
}

}  // namespace

void StretchBlit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                 int sw, int sh, Rop rop) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  if (&dst == &src) {
    const Surface copy = src;
    StretchBlit(dst, x, y, w, h, copy, sx, sy, sw, sh, rop);
    return;
  }
  // Clipping the destination leaves the mapping alone: a stretch that starts off-screen shows
  // the same pixels where it enters the screen as it would if the screen were larger.
  const std::int64_t i0 = std::max<std::int64_t>(0, -std::int64_t(x));
  const std::int64_t i1 = std::min<std::int64_t>(w, std::int64_t(dst.width()) - x);
  const std::int64_t j0 = std::max<std::int64_t>(0, -std::int64_t(y));
  const std::int64_t j1 = std::min<std::int64_t>(h, std::int64_t(dst.height()) - y);
  bool drawn = false;
  for (std::int64_t j = j0; j < j1; ++j) {
    const std::int64_t py = sy + NearestSource(j, sh, h);
    if (py < 0 || py >= src.height()) continue;
    const Pixel* s = src.row(int(py));
    Pixel* d = dst.row(int(y + j));
    for (std::int64_t i = i0; i < i1; ++i) {
      const std::int64_t px = sx + NearestSource(i, sw, w);
      if (px < 0 || px >= src.width()) continue;
      Pixel& out = d[x + i];
      switch (rop) {
        case Rop::Copy:
          out = s[px];
          break;
        case Rop::Paint:
          out |= s[px];
          break;
        case Rop::And:
          out &= s[px];
          break;
      }
      drawn = true;
    }
  }
  if (drawn) dst.Touch();
}

}  // namespace plat
