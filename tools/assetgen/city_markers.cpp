// Chip8: the city markers, a small castle in each lord's colours. Every marker has exactly the
// same outline, because cell 0 is the one silhouette the game draws them all with.
#include "assets.h"
#include "palette.h"

namespace assetgen {
namespace {

// Part numbers are painted as the blue channel of a scratch picture, so the ordinary fill helpers
// can draw them; kNone is 0.
enum Part : int { kNone, kBase, kBaseBand, kWall, kRoof, kRoofEdge, kUpper, kTopRoof, kDoor, kWindow, kFinial };

// The castle as parts, so each lord's colours can be put on one fixed shape.
std::vector<int> CastleParts() {
  // Later fills overwrite earlier ones, so the door and windows must come after the wall and upper
  // storey, and the roof edge after the roof.
  Surface parts(48, 48);
  parts.Fill(plat::Rgb(0, 0, kNone));
  auto paint = [&](int part) { return plat::Rgb(0, 0, part); };
  FillPolygon(parts, {{5, 46}, {43, 46}, {39, 33}, {9, 33}}, paint(kBase));
  FillRect(parts, 8, 36, 32, 2, paint(kBaseBand));
  FillRect(parts, 12, 22, 24, 11, paint(kWall));
  FillRect(parts, 21, 26, 6, 7, paint(kDoor));
  FillRect(parts, 14, 25, 4, 3, paint(kWindow));
  FillRect(parts, 30, 25, 4, 3, paint(kWindow));
  FillPolygon(parts, {{4, 23}, {44, 23}, {38, 17}, {10, 17}}, paint(kRoof));
  FillRect(parts, 6, 22, 36, 1, paint(kRoofEdge));
  FillRect(parts, 17, 10, 14, 7, paint(kUpper));
  FillRect(parts, 22, 12, 4, 3, paint(kWindow));
  FillPolygon(parts, {{11, 11}, {37, 11}, {32, 5}, {16, 5}}, paint(kTopRoof));
  FillRect(parts, 23, 1, 2, 4, paint(kFinial));
  // Read back as a 48 by 48 row-major table of part numbers.
  std::vector<int> out(48 * 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) out[std::size_t(y * 48 + x)] = plat::BlueOf(parts.at(x, y));
  return out;
}

}  // namespace

void AddCityMarkers(AssetSet& out) {
  Surface s(192, 192);
  s.Fill(kWhite);
  const std::vector<int> parts = CastleParts();
  const Pixel stone = plat::Rgb(132, 124, 112), plaster = plat::Rgb(236, 230, 214);
  // Lords 1 to 15 fill a 4 by 4 grid of 48-pixel cells: lord 5 goes to (48, 48) and lord 15 to
  // (144, 144). Cell 0 stays free for the silhouette.
  for (int lord = 1; lord <= 15; ++lord) {
    const int ox = 48 * (lord % 4), oy = 48 * (lord / 4);
    const LordColours c = LordColour(lord);
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        Pixel p = kWhite;
        switch (parts[std::size_t(y * 48 + x)]) {
          // Every third diagonal of the stone base is drawn lighter, as a plain speckle.
          case kBase: p = Shade(stone, 0.9 + 0.1 * ((x + y) % 3 == 0)); break;
          case kBaseBand: p = c.base; break;
          case kWall: p = plaster; break;
          case kUpper: p = plaster; break;
          // The top rows of each roof take the light colour as a highlight.
          case kRoof: p = y < 19 ? c.light : c.base; break;
          case kTopRoof: p = y < 7 ? c.light : c.base; break;
          case kRoofEdge: p = c.dark; break;
          case kDoor: p = plat::Rgb(80, 50, 30); break;
          case kWindow: p = kInk; break;
          case kFinial: p = kGold; break;
          default: break;
        }
        s.Set(ox + x, oy + y, p);
      }
    }
    // Inks every castle pixel that touches white or the cell's edge.
    InkOutline(s, ox, oy, 48, 48, kWhite, kInk);
  }
  // Lord 1's marker, in cell (48, 0), becomes cell 0: white turns black and every other colour
  // turns white.
  MakeSilhouette(s, 48, 0, 48, 48, 0, 0);
  out.pictures["pic/chip8.bmp"] = std::move(s);
}

}  // namespace assetgen
