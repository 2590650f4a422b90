/*
 * Pixel-level drawing helpers shared by the generator: colour arithmetic, filled rectangles,
 * ellipses and polygons sampled at pixel centres, thick lines built from discs, tileable value
 * noise, and whole-area passes that outline or invert against white. Several passes treat kWhite
 * as empty background, which is why NotWhite exists for colours that must stay visible.
 */
#include "draw.h"

#include <algorithm>
#include <cmath>

#include "rng.h"

namespace assetgen {

// Linear per channel: t of 0 gives a, t of 1 gives b, and mixing 0 with 255 at 0.4 gives 102.
Pixel Mix(Pixel a, Pixel b, double t) {
  auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return plat::Rgb(ch(plat::RedOf(a), plat::RedOf(b)), ch(plat::GreenOf(a), plat::GreenOf(b)),
                   ch(plat::BlueOf(a), plat::BlueOf(b)));
}

Pixel Shade(Pixel c, double factor) {
  // Clamped, so brightening saturates: 240 × 1.2 is 288, stored as 255.
  auto ch = [factor](int v) { return std::clamp(int(std::lround(v * factor)), 0, 255); };
  return plat::Rgb(ch(plat::RedOf(c)), ch(plat::GreenOf(c)), ch(plat::BlueOf(c)));
}

Pixel NotWhite(Pixel c) { return c == kWhite ? plat::Rgb(254, 254, 250) : c; }

void FillRect(Surface& s, int x, int y, int w, int h, Pixel c) {
  // FillBox takes inclusive corners, hence the minus one; zero or negative sizes draw nothing.
  if (w > 0 && h > 0) plat::FillBox(s, x, y, x + w - 1, y + h - 1, c);
}

void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, Pixel c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y) {
    // Rows are sampled at their centres, and each span is half-open, from round(cx - half) up to
    // but not including round(cx + half).
    const double dy = (y + 0.5 - cy) / ry;
    if (std::abs(dy) > 1.0) continue;
    const double half = rx * std::sqrt(1.0 - dy * dy);
    for (int x = int(std::lround(cx - half)); x < int(std::lround(cx + half)); ++x) s.Set(x, y, c);
  }
}

void FillPolygon(Surface& s, const std::vector<Point>& points, Pixel c) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> xs;
  for (int y = int(std::floor(top)); y <= int(std::ceil(bottom)); ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // An edge counts if it crosses the scanline centre with one end on or below it and the other
      // above, so a shared vertex is counted once. Spans pair the sorted crossings, even-odd.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::lround(xs[i])); x < int(std::lround(xs[i + 1])); ++x) s.Set(x, y, c);
  }
}

void ThickLine(Surface& s, double x1, double y1, double x2, double y2, double width, Pixel c) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  // Two stamps per pixel of length keep the discs overlapping; widths of 1.5 or less set single
  // pixels instead.
  const int steps = std::max(1, int(std::ceil(length * 2)));
  const double r = width / 2.0;
  for (int i = 0; i <= steps; ++i) {
    const double t = double(i) / steps;
    const double x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
    if (r <= 0.75) {
      s.Set(int(std::floor(x)), int(std::floor(y)), c);
    } else {
      FillEllipse(s, x, y, r, r, c);
    }
  }
}

double PeriodicNoise(double x, double y, int period, unsigned seed) {
  auto lattice = [&](int ix, int iy) {
    // Lattice coordinates wrap by period, so the noise tiles: callers that sample x / 4 with
    // period 8 repeat every 32 pixels, one terrain tile.
    ix = ((ix % period) + period) % period;
    iy = ((iy % period) + period) % period;
    // The hash shifted right by 11, over 2^53, gives a value in [0, 1).
    return double(Hash(std::uint64_t(ix), std::uint64_t(iy), seed) >> 11) / 9007199254740992.0;
  };
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const double fx = x - x0, fy = y - y0;
  // Smoothstep weights hide the lattice grid. The result blends four lattice values, so it stays
  // in [0, 1).
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * sx;
  const double b = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}

void InkOutline(Surface& s, int x, int y, int w, int h, Pixel background, Pixel ink) {
  // All edges are marked before any ink is painted, so the test reads the picture as it was.
  // Pixels outside the rectangle count as background, so shapes touching the border get inked
  // there.
  std::vector<bool> edge(std::size_t(w * h), false);
  auto bg = [&](int px, int py) {
    if (px < x || py < y || px >= x + w || py >= y + h) return true;
    return s.at(px, py) == background;
  };
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (!bg(x + i, y + j) &&
          (bg(x + i - 1, y + j) || bg(x + i + 1, y + j) || bg(x + i, y + j - 1) || bg(x + i, y + j + 1)))
        edge[std::size_t(j * w + i)] = true;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (edge[std::size_t(j * w + i)]) s.Set(x + i, y + j, ink);
}

void MakeSilhouette(Surface& s, int px, int py, int w, int h, int sx, int sy) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) s.Set(sx + i, sy + j, s.at(px + i, py + j) == kWhite ? kBlack : kWhite);
}

void CopyArea(Surface& dst, int x, int y, const Surface& src, int sx, int sy, int w, int h) {
  // Takes the destination position first and the source second, an order that differs from
  // plat::Blit's own.
  plat::Blit(dst, x, y, w, h, src, sx, sy);
}

}  // namespace assetgen
