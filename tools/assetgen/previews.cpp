/*
 * Builds two preview pictures from sheets that have already been drawn. The frame preview lays
 * tiles from chip9 on a 30 × 12 grid of 16-pixel cells. The map preview places chip3 in a 16-pixel
 * margin and draws each city's owner marker from chip8 and each lord's flag from chip9. Sheets are
 * looked up by name under "pic/" through Find, and each function returns a default Surface as soon
 * as one sheet it needs is absent. Sprites go through Masked, which paints a source and then
 * combines a second source with And.
 */
#include "previews.h"

#include "geography.h"

namespace assetgen {
namespace {

// Returns a pointer into the map, so it stays valid only while the map is alive and unmodified.
const plat::Surface* Find(const std::map<std::string, plat::Surface>& pictures, const std::string& name) {
  const auto it = pictures.find("pic/" + name);
  return it == pictures.end() ? nullptr : &it->second;
}

// Cell and tile coordinates are in 16-pixel units, and the sheet holds 12 tiles per row: tile 26
// comes from column 2, row 2, which is pixel (32, 32).
void TileTo(plat::Surface& dst, int cx, int cy, const plat::Surface& sheet, int tile) {
  plat::Blit(dst, 16 * cx, 16 * cy, 16, 16, sheet, 16 * (tile % 12), 16 * (tile / 12));
}

// A frame on the cell rectangle (x1, y1)..(x2, y2), filled with `fill`.
void Frame(plat::Surface& dst, const plat::Surface& sheet, int x1, int y1, int x2, int y2, int fill,
           int top, int bottom, int left, int right, int tl, int tr, int bl, int br) {
  // Interior, edges and corners cover disjoint cells, so each cell is drawn once; when x2 is x1 +
  // 1 there is no interior and no top or bottom edge.
  for (int y = y1 + 1; y < y2; ++y)
    for (int x = x1 + 1; x < x2; ++x) TileTo(dst, x, y, sheet, fill);
  for (int x = x1 + 1; x < x2; ++x) {
    TileTo(dst, x, y1, sheet, top);
    TileTo(dst, x, y2, sheet, bottom);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    TileTo(dst, x1, y, sheet, left);
    TileTo(dst, x2, y, sheet, right);
  }
  TileTo(dst, x1, y1, sheet, tl);
  TileTo(dst, x2, y1, sheet, tr);
  TileTo(dst, x1, y2, sheet, bl);
  TileTo(dst, x2, y2, sheet, br);
}

// The first source (sx, sy) is painted, then the second (px, py) is blended in with And over the
// same rectangle; callers choose which sheet area plays which part.
void Masked(plat::Surface& dst, int x, int y, int w, int h, const plat::Surface& sheet, int px, int py, int sx, int sy) {
  plat::Blit(dst, x, y, w, h, sheet, sx, sy, plat::Rop::Paint);
  plat::Blit(dst, x, y, w, h, sheet, px, py, plat::Rop::And);
}

}  // namespace

plat::Surface FramePreview(const std::map<std::string, plat::Surface>& pictures) {
  const plat::Surface* tiles = Find(pictures, "chip9.bmp");
  if (!tiles) return {};
  // 30 × 12 cells of 16 pixels: three frames of 10 × 6 cells across the top, and the panel frame
  // and tiled backgrounds below.
  plat::Surface s(16 * 30, 16 * 12);
  s.Fill(plat::Rgb(90, 90, 96));
  Frame(s, *tiles, 0, 0, 9, 5, 26, 1, 1, 0, 0, 24, 25, 36, 37);    // plain frame
  Frame(s, *tiles, 10, 0, 19, 5, 39, 6, 19, 18, 7, 4, 5, 16, 17);  // window frame
  Frame(s, *tiles, 20, 0, 29, 5, 26, 9, 9, 8, 8, 34, 35, 46, 47);  // battle-field frame
  // The panel frame: its corners, the off-grid side pieces, and its top and bottom edges.
  const int px = 16, py = 16 * 7;
  for (int y = 0; y < 4; ++y) {
    // Each row has a left piece, seven middle pieces and a right piece. The source is given in
    // pixels because 40 and 72 are not multiples of 16. Row 0 uses the top pieces, row 3 the
    // bottom pieces, and rows 1 and 2 the middle pieces.
    plat::Blit(s, px, py + 16 * y, 16, 16, *tiles, 64, y == 0 ? 32 : (y == 3 ? 48 : 40));
    for (int x = 1; x < 8; ++x) {
      const int sx = y == 0 ? 112 : (y == 3 ? 96 : 72), sy = y == 0 ? 48 : (y == 3 ? 48 : 40);
      plat::Blit(s, px + 16 * x, py + 16 * y, 16, 16, *tiles, sx, sy);
    }
    plat::Blit(s, px + 16 * 8, py + 16 * y, 16, 16, *tiles, 80, y == 0 ? 32 : (y == 3 ? 48 : 40));
  }
  // Window backgrounds repeated, to show they tile.
  for (int y = 7; y < 11; ++y)
    for (int x = 11; x < 29; ++x) TileTo(s, x, y, *tiles, x < 20 ? 26 : 39);
  return s;
}

plat::Surface MapPreview(const std::map<std::string, plat::Surface>& pictures) {
  const plat::Surface* map = Find(pictures, "chip3.bmp");
  const plat::Surface* markers = Find(pictures, "chip8.bmp");
  const plat::Surface* tiles = Find(pictures, "chip9.bmp");
  if (!map || !markers || !tiles) return {};
  // The map sits 16 pixels in from each edge, which is the +16 added to every coordinate below.
  plat::Surface s(kMapWidth + 32, kMapHeight + 32);
  s.Fill(plat::Rgb(40, 30, 26));
  plat::Blit(s, 16, 16, kMapWidth, kMapHeight, *map, 0, 0);
  // The cities' owners at a new game, with a flag beside each capital.
  const int owner[kCityCount + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 7, 10, 11, 10, 12, 13, 13, 14, 14, 15, 15};
  // capitals[lord - 1] is the city that gets lord's flag.
  const int capitals[] = {1, 2, 3, 4, 5, 6, 11, 8, 10, 12, 13, 15, 17, 18, 21};
  for (int c = 1; c <= kCityCount; ++c) {
    const Point centre = CityCentre(c);
    // Subtracting 24 centres the 48-pixel marker on the city; adding 16 accounts for the margin.
    const int x = int(centre.x) - 24 + 16, y = int(centre.y) - 24 + 16;
    const int k = owner[c];
    // Markers sit on chip8 in four columns of 48-pixel cells: owner 5 comes from (48, 48).
    Masked(s, x, y, 48, 48, *markers, 48 * (k % 4), 48 * (k / 4), 0, 0);
  }
  for (int lord = 1; lord <= 15; ++lord) {
    const Point centre = CityCentre(capitals[lord - 1]);
    // Flags are 16 wide. Lords 1–7 come from row y 64 at x 16·lord, and lords 8–15 from row y 96
    // at x 16·lord − 128, so lord 9 comes from (16, 96).
    const int fx = lord <= 7 ? 16 * lord : 16 * lord - 128, fy = lord <= 7 ? 64 : 96;
    Masked(s, int(centre.x) + 16 + 14, int(centre.y) + 16 - 30, 16, 32, *tiles, fx, fy, 0, 64);
  }
  return s;
}

}  // namespace assetgen
