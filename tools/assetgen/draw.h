// Painting helpers on top of the platform's surfaces: shapes with soft-free hard edges (the
// sprites need exact masks), colour mixing, periodic noise for textures, ink outlines and the
// white-on-black silhouettes of masked sprites.
#pragma once

#include <vector>

#include "platform/surface.h"

namespace assetgen {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kWhite = plat::Rgb(255, 255, 255);
constexpr Pixel kBlack = plat::Rgb(0, 0, 0);

struct Point {
  double x;
  double y;
};

Pixel Mix(Pixel a, Pixel b, double t);
Pixel Shade(Pixel c, double factor);  // < 1 darker, > 1 lighter
// Pure white marks the background of a masked picture, so a figure never uses it.
Pixel NotWhite(Pixel c);

void FillRect(Surface& s, int x, int y, int w, int h, Pixel c);
void FillEllipse(Surface& s, double cx, double cy, double rx, double ry, Pixel c);
void FillPolygon(Surface& s, const std::vector<Point>& points, Pixel c);
void ThickLine(Surface& s, double x1, double y1, double x2, double y2, double width, Pixel c);

// Smooth value noise in [0, 1] that repeats every `period` pixels in both directions, so a
// texture built from it tiles without a seam.
double PeriodicNoise(double x, double y, int period, unsigned seed);

// Every pixel of the w x h area that differs from `background` and touches it (4-neighbours)
// is painted `ink`: a one-pixel outline just inside the figure.
void InkOutline(Surface& s, int x, int y, int w, int h, Pixel background, Pixel ink);

// Writes at (sx, sy) the silhouette of the w x h picture at (px, py): white where the picture
// is not white, black elsewhere.
void MakeSilhouette(Surface& s, int px, int py, int w, int h, int sx, int sy);

// Copies a w x h area of `src` into `dst`.
void CopyArea(Surface& dst, int x, int y, const Surface& src, int sx, int sy, int w, int h);

}  // namespace assetgen
