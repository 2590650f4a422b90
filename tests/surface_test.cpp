// Rectangle copies and stretches: the raster operations, clipping and overlapping copies.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "platform/surface.h"

namespace {

using plat::Blit;
using plat::Pixel;
using plat::Rop;
using plat::StretchBlit;
using plat::Surface;

// A picture whose pixels all differ, so a pixel taken from the wrong place shows.
Surface Numbered(int w, int h, Pixel base) {
  Surface s(w, h);
  // Each pixel is the base plus 97 per row and 13 per column, masked to 24 bits. For example,
  // pixel (2,1) with base 0x100000 is 0x100000 + 97 + 26 = 0x10007B.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.row(y)[x] = (base + Pixel(y * 97 + x * 13)) & 0xFFFFFF;
  return s;
}

bool SamePixels(const Surface& a, const Surface& b) {
  // The size check comes first because a 2x3 and a 3x2 surface hold the same number of pixels, so
  // comparing pixels() alone could call them equal.
  return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

TEST(SurfaceBlit, RopsActOnEveryChannel) {
  struct Case {
    Pixel dst, src;
    Rop rop;
    Pixel expected;
  };
  // The expected values show Paint acting as a bitwise OR of the two colours and And as a bitwise
  // AND. For example, 0x0F00F0 OR 0xF0100F gives 0xFF10FF, so each 8-bit channel is combined on
  // its own.
  const Case cases[] = {
      {0x123456, 0xABCDEF, Rop::Copy, 0xABCDEF},
      {0x0F00F0, 0xF0100F, Rop::Paint, 0xFF10FF},
      {0x123456, 0x000000, Rop::Paint, 0x123456},  // black silhouette leaves the background
      {0x0F0FF0, 0xFF00F0, Rop::And, 0x0F00F0},
      {0x123456, 0xFFFFFF, Rop::And, 0x123456},  // white picture margin leaves the background
      {0xFFFFFF, 0x8040C0, Rop::And, 0x8040C0},
  };
  for (const Case& c : cases) {
    // A 3x3 destination with a grey border lets the four neighbour checks prove that a 1x1 copy to
    // (1,1) touches no other pixel.
    Surface dst(3, 3), src(3, 3);
    dst.Fill(0x777777);
    dst.Set(1, 1, c.dst);
    src.Fill(c.src);
    // The arguments are destination, x, y, width, height, source, source x, source y and raster
    // operation. Here one pixel is taken from (2,2) of the uniformly filled source.
    Blit(dst, 1, 1, 1, 1, src, 2, 2, c.rop);
    EXPECT_EQ(dst.at(1, 1), c.expected) << std::hex << c.dst << " with " << c.src;
    EXPECT_EQ(dst.at(0, 1), 0x777777u);
    EXPECT_EQ(dst.at(2, 1), 0x777777u);
    EXPECT_EQ(dst.at(1, 0), 0x777777u);
    EXPECT_EQ(dst.at(1, 2), 0x777777u);
  }
}

TEST(SurfaceBlit, MaskedSpriteShowsFigureOverBackground) {
  // A sheet with the silhouette (white figure on black) on the left and the picture (figure on
  // white) on the right; the figure is a plus sign of two colours.
  auto inFigure = [](int x, int y) { return x == 2 || y == 2; };
  auto figureColour = [](int x) { return x == 2 ? Pixel(0xC02010) : Pixel(0x3050A0); };
  // The left 5x5 half holds the silhouette and the right half the coloured picture, so both blits
  // use the same rectangle with source x of 0 or 5.
  Surface sheet(10, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      sheet.Set(x, y, inFigure(x, y) ? 0xFFFFFF : 0x000000);
      sheet.Set(5 + x, y, inFigure(x, y) ? figureColour(x) : 0xFFFFFF);
    }
  const Surface background = Numbered(12, 12, 0x405060);
  Surface screen = background;
  // Paint ORs the white silhouette over the background: figure pixels turn white and the rest are
  // ORed with black, so they stay unchanged.
  Blit(screen, 4, 3, 5, 5, sheet, 0, 0, Rop::Paint);
  // And then combines each pixel with the picture. White AND figure colour leaves the colour, and
  // background AND white margin leaves the background. The order of the two blits matters.
  Blit(screen, 4, 3, 5, 5, sheet, 5, 0, Rop::And);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      // Screen coordinates are shifted by the blit origin (4,3) into sheet coordinates.
      const int fx = x - 4, fy = y - 3;
      const bool figure = fx >= 0 && fx < 5 && fy >= 0 && fy < 5 && inFigure(fx, fy);
      EXPECT_EQ(screen.at(x, y), figure ? figureColour(fx) : background.at(x, y))
          << "at " << x << "," << y;
    }
}

// What a copy must produce, worked out pixel by pixel over the destination.
Surface ExpectedCopy(const Surface& dst, std::int64_t x, std::int64_t y, std::int64_t w,
                     std::int64_t h, const Surface& src, std::int64_t sx, std::int64_t sy) {
  // The walk covers every destination pixel, keeping only those inside the rectangle whose source
  // pixel lies inside the source. It uses 64-bit arithmetic so the INT_MIN and INT_MAX cases
  // cannot overflow. For example, with x=1 and sx=-3, px=1 reads qx=-3 and is skipped, while px=4
  // reads qx=0 and is copied.
  Surface out = dst;
  for (int py = 0; py < dst.height(); ++py)
    for (int px = 0; px < dst.width(); ++px) {
      const std::int64_t i = px - x, j = py - y;
      const std::int64_t qx = sx + i, qy = sy + j;
      if (i < 0 || j < 0 || i >= w || j >= h) continue;
      if (qx < 0 || qy < 0 || qx >= src.width() || qy >= src.height()) continue;
      out.row(py)[px] = src.at(int(qx), int(qy));
    }
  return out;
}

TEST(SurfaceBlit, ClipsAtEveryEdgeOfBothSurfaces) {
  struct Case {
    const char* what;
    int x, y, w, h, sx, sy;
  };
  const Case cases[] = {
      {"inside both", 1, 1, 3, 3, 2, 2},
      {"left of the destination", -2, 1, 5, 3, 0, 0},
      {"above the destination", 1, -3, 4, 5, 1, 0},
      {"left of the source", 1, 1, 5, 3, -3, 0},
      {"above the source", 2, 2, 3, 4, 0, -2},
      {"past the destination's right", 8, 0, 5, 5, 0, 0},
      {"past the destination's bottom", 0, 6, 4, 5, 0, 0},
      {"past the source's right", 0, 0, 6, 2, 4, 1},
      {"past the source's bottom", 0, 0, 4, 10, 0, 3},
      {"larger than both", -5, -5, 100, 100, -3, -1},
      {"both origins negative", -2, -1, 6, 6, -1, -3},
      {"zero width", 1, 1, 0, 3, 0, 0},
      {"zero height", 1, 1, 3, 0, 0, 0},
      {"negative size", 5, 5, -3, -3, 0, 0},
      {"wholly right of the destination", 20, 0, 5, 5, 0, 0},
      {"wholly off the source", 0, 0, 5, 5, 50, 50},
      {"extreme numbers", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
      {"extreme size", 0, 0, INT_MAX, INT_MAX, 0, 0},
      {"extreme origin", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
  };
  // The 7x6 source is smaller than the 10x8 destination, so the cases can run off either surface
  // on each side.
  const Surface src = Numbered(7, 6, 0x100000);
  for (const Case& c : cases) {
    Surface dst(10, 8);
    dst.Fill(0xABABAB);
    // The expected picture is built before the blit because Blit changes dst in place.
    const Surface expected = ExpectedCopy(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
    Blit(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
    EXPECT_TRUE(SamePixels(dst, expected)) << c.what;
  }
}

TEST(SurfaceBlit, OverlappingCopiesOnOneSurfaceActAsThroughATemporary) {
  for (Rop rop : {Rop::Copy, Rop::Paint, Rop::And}) {
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const Surface original = Numbered(12, 10, 0x314159);
        Surface expected = original;
        // The reference copy reads from the separate original, so it cannot be affected by
        // overlap. Shifts from -3 to 3 in both axes cover every direction of overlap, including no
        // shift.
        Blit(expected, 4 + dx, 3 + dy, 6, 5, original, 4, 3, rop);
        Surface s = original;
        Blit(s, 4 + dx, 3 + dy, 6, 5, s, 4, 3, rop);
        EXPECT_TRUE(SamePixels(s, expected)) << "shift " << dx << "," << dy << " rop " << int(rop);
      }
  }
}

TEST(SurfaceBlit, FullScreenCopyMovesEveryPixel) {
  // A 768x576 picture is copied whole at origin (0,0), so no clipping is involved.
  const Surface work = Numbered(768, 576, 0x010203);
  Surface screen(768, 576);
  Blit(screen, 0, 0, 768, 576, work, 0, 0);
  EXPECT_TRUE(SamePixels(screen, work));
}

TEST(SurfaceBlit, DrawingCountsAsAChange) {
  const Surface src = Numbered(4, 4, 0);
  Surface dst(4, 4);
  // generation() is expected to rise with each drawing call that writes pixels.
  auto before = dst.generation();
  Blit(dst, 0, 0, 2, 2, src, 0, 0);
  EXPECT_GT(dst.generation(), before);
  before = dst.generation();
  StretchBlit(dst, 0, 0, 4, 4, src, 0, 0, 2, 2);
  EXPECT_GT(dst.generation(), before);
  before = dst.generation();
  Blit(dst, 10, 10, 2, 2, src, 0, 0);  // wholly clipped: nothing changed
  EXPECT_EQ(dst.generation(), before);
}

// One row stretched from `from` to `to` pixels: destination pixel i must show the source pixel
// whose span holds the centre of pixel i, i.e. s·to <= (i + 1/2)·from < (s + 1)·to.
TEST(SurfaceStretch, EachPixelShowsTheSourcePixelUnderItsCentre) {
  struct Case {
    int from, to;
  };
  // The cases cover growing, shrinking, equal sizes, a ratio that is not whole (23 to 10) and a
  // single pixel spread over nine.
  const Case cases[] = {{3, 6}, {4, 2}, {23, 10}, {10, 23}, {7, 7}, {5, 3}, {1, 9}};
  for (const Case& c : cases) {
    const Surface src = Numbered(c.from, 1, 0x200000);
    Surface dst(c.to, 1);
    StretchBlit(dst, 0, 0, c.to, 1, src, 0, 0, c.from, 1);
    for (int i = 0; i < c.to; ++i) {
      int s = 0;
      // Both sides are doubled to keep the half-pixel centre in integers. For {3,6} and i=3:
      // (2*3+1)*3 = 21, and s=1 satisfies 12 <= 21 < 24, so pixel 3 shows source pixel 1.
      while (!(2 * s * c.to <= (2 * i + 1) * c.from && (2 * i + 1) * c.from < 2 * (s + 1) * c.to))
        ++s;
      EXPECT_EQ(dst.at(i, 0), src.at(s, 0)) << c.from << " to " << c.to << " pixel " << i;
    }
  }
}

TEST(SurfaceStretch, DoublingMakesTwoByTwoBlocks) {
  const Surface src = Numbered(3, 2, 0x500000);
  Surface dst(8, 6);
  dst.Fill(0x111111);
  // A 3x2 source is doubled to 6x4 at (1,1), so inside pixel (x,y) maps to ((x-1)/2, (y-1)/2). The
  // 0x111111 border must stay untouched.
  StretchBlit(dst, 1, 1, 6, 4, src, 0, 0, 3, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x < 7 && y >= 1 && y < 5;
      EXPECT_EQ(dst.at(x, y), inside ? src.at((x - 1) / 2, (y - 1) / 2) : 0x111111u)
          << x << "," << y;
    }
}

TEST(SurfaceStretch, ClippedStretchKeepsItsMapping) {
  const Surface src = Numbered(4, 1, 0x600000);
  Surface dst(4, 1);
  // Destination x sits 3 + x pixels into the doubled rectangle, so it shows source (3 + x)/2. x=0
  // gives 1, x=1 and x=2 give 2, and x=3 gives 3.
  StretchBlit(dst, -3, 0, 8, 1, src, 0, 0, 4, 1);  // doubled, starting three pixels off-screen
  EXPECT_EQ(dst.at(0, 0), src.at(1, 0));
  EXPECT_EQ(dst.at(1, 0), src.at(2, 0));
  EXPECT_EQ(dst.at(2, 0), src.at(2, 0));
  EXPECT_EQ(dst.at(3, 0), src.at(3, 0));
}

TEST(SurfaceStretch, SameSizeEqualsBlitAndRopsApply) {
  const Surface src = Numbered(6, 5, 0x0F0F0F);
  for (Rop rop : {Rop::Copy, Rop::Paint, Rop::And}) {
    Surface viaBlit = Numbered(9, 7, 0x777000), viaStretch = viaBlit;
    Blit(viaBlit, 2, 1, 5, 4, src, 1, 1, rop);
    // The source rectangle is the same 5x4 as the destination, so the stretch is 1:1 and must
    // match Blit for each operation.
    StretchBlit(viaStretch, 2, 1, 5, 4, src, 1, 1, 5, 4, rop);
    EXPECT_TRUE(SamePixels(viaBlit, viaStretch)) << "rop " << int(rop);
  }
}

TEST(SurfaceStretch, PixelsFromOutsideTheSourceAreLeftAlone) {
  const Surface src = Numbered(2, 2, 0x345000);
  Surface dst(6, 1);
  dst.Fill(0x0A0A0A);
  // The 3-pixel source span starts at -1, so destination pixels 0 and 1 map to a column outside
  // src and keep the fill. Pixels 2–3 and 4–5 take columns 0 and 1 of row 1.
  StretchBlit(dst, 0, 0, 6, 1, src, -1, 1, 3, 1);  // doubled, from one pixel left of src
  const Pixel expected[] = {0x0A0A0A,     0x0A0A0A,     src.at(0, 1),
                            src.at(0, 1), src.at(1, 1), src.at(1, 1)};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dst.at(i, 0), expected[i]) << i;
}

TEST(SurfaceStretch, EmptyRectanglesDrawNothing) {
  const Surface src = Numbered(4, 4, 0x123123);
  // Each tuple makes one destination or source dimension zero or negative. The result is compared
  // with a freshly made 4x4 surface, so nothing may be drawn.
  for (auto [w, h, sw, sh] :
       {std::array{0, 4, 4, 4}, std::array{4, 0, 4, 4}, std::array{4, 4, 0, 4},
        std::array{4, 4, 4, -1}, std::array{-4, 4, 4, 4}}) {
    Surface dst(4, 4);
    StretchBlit(dst, 0, 0, w, h, src, 0, 0, sw, sh);
    EXPECT_TRUE(SamePixels(dst, Surface(4, 4))) << w << "x" << h << " from " << sw << "x" << sh;
  }
}

}  // namespace
