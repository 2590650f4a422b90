// A picture buffer of 32-bit pixels and the raster operations the game draws with.
// Pixels are 0x00RRGGBB; the top byte is always 0, so OR and AND act on the colour channels only.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

using Pixel = std::uint32_t;

constexpr Pixel Rgb(int r, int g, int b) {
  return (Pixel(r & 0xFF) << 16) | (Pixel(g & 0xFF) << 8) | Pixel(b & 0xFF);
}
constexpr int RedOf(Pixel p) { return int((p >> 16) & 0xFF); }
constexpr int GreenOf(Pixel p) { return int((p >> 8) & 0xFF); }
constexpr int BlueOf(Pixel p) { return int(p & 0xFF); }

// The three raster operations of the old blitter: plain copy, OR (silhouette) and AND (picture).
enum class Rop { Copy, Paint, And };

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height) { Resize(width, height); }

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  // Resizing clears to black, like recreating a picture box.
  void Resize(int width, int height);
  void Fill(Pixel colour);

  Pixel at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  Pixel* row(int y) { return pixels_.data() + std::size_t(y) * width_; }
  const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * width_; }
  const std::vector<Pixel>& pixels() const { return pixels_; }

  // Writes outside the surface are ignored.
  void Set(int x, int y, Pixel colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
      pixels_[std::size_t(y) * width_ + x] = colour;
      Touch();
    }
  }

  // Counts every change, so a presenter can tell whether the picture changed since it last looked.
  // A drawing call that is wholly clipped away changes nothing and is not counted.
  std::uint64_t generation() const { return generation_; }
  void Touch() { ++generation_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
  std::uint64_t generation_ = 0;
};

// Copies w x h pixels from (sx, sy) of src to (x, y) of dst, clipped to both surfaces.
// src and dst may be the same surface; overlapping areas copy as if through a temporary.
void Blit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
          Rop rop = Rop::Copy);

// Copies the sw x sh rectangle at (sx, sy) of src into the w x h rectangle at (x, y) of dst,
// picking the nearest source pixel (the old blitter's default stretch mode for colour pictures).
// Destination pixels whose source pixel lies outside src are left as they are.
void StretchBlit(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                 int sw, int sh, Rop rop = Rop::Copy);

// A line from (x1, y1) towards (x2, y2); the end pixel itself is not drawn.
// Width 2 thickens the pen around the ideal line as the old pen did: the second pixel lies
// above a mostly horizontal line and left of a mostly vertical one.
void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour, int width = 1);

// A box whose corners (x1, y1) and (x2, y2) are both drawn, outlined with a pen of the given
// width (centred on the box edge; width 2 adds the pixel above or left of each edge) or filled.
void DrawBox(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour, int width = 1);
void FillBox(Surface& dst, int x1, int y1, int x2, int y2, Pixel colour);

}  // namespace plat
