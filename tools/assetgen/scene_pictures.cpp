// The scene pictures of the command panels: an alliance being sealed, a search for talent, a
// secret scheme by night, and the marching column of a capital move (304 wide, it scrolls).
#include <cmath>

#include "assets.h"
#include "figures.h"
#include "palette.h"
#include "rng.h"

namespace assetgen {
namespace {

void Sky(Surface& s, Pixel top, Pixel bottom, int horizon) {
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) s.Set(x, y, Mix(top, bottom, std::min(1.0, double(y) / horizon)));
}

void Hills(Surface& s, int base, double amplitude, double wavelength, Pixel colour, unsigned seed) {
  for (int x = 0; x < s.width(); ++x) {
    const double h = base - amplitude * (0.6 * std::sin(x / wavelength + seed) +
                                         0.4 * PeriodicNoise(x / (wavelength * 0.7), 0.5, 64, seed));
    for (int y = int(h); y < s.height(); ++y) s.Set(x, y, colour);
  }
}

// Soldiers and people are drawn on white and stamped, so their outline comes with them.
void Stamp(Surface& s, int x, int y, int w, int h, const SoldierLook& look) {
  Surface cell(w, h);
  cell.Fill(kWhite);
  DrawSoldier(cell, 0, 0, w, h, look);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (cell.at(i, j) != kWhite) s.Set(x + i, y + j, cell.at(i, j));
}

void Border(Surface& s) {
  plat::DrawBox(s, 0, 0, s.width() - 1, s.height() - 1, kInk);
  plat::DrawBox(s, 1, 1, s.width() - 2, s.height() - 2, kGoldDark);
}

Surface Alliance() {
  Surface s(123, 92);
  Sky(s, plat::Rgb(92, 40, 30), plat::Rgb(150, 80, 50), 60);
  // A hall: pillars, a hanging and the floor.
  FillRect(s, 0, 64, 123, 28, plat::Rgb(110, 74, 44));
  for (int x = 0; x < 123; x += 8) FillRect(s, x, 64, 1, 28, plat::Rgb(90, 60, 36));
  FillRect(s, 8, 6, 6, 58, kLacquerRed);
  FillRect(s, 109, 6, 6, 58, kLacquerRed);
  FillRect(s, 0, 4, 123, 4, kLacquerBlack);
  FillRect(s, 44, 14, 35, 26, kParchment);
  plat::DrawBox(s, 44, 14, 78, 39, kGoldDark);
  // The treaty: columns of brushed characters, and the two seals at its foot.
  Rng strokes(0x7EA7);
  for (int column = 0; column < 4; ++column)
    for (int y = 18; y < 33; y += 3)
      FillRect(s, 70 - 7 * column + strokes.Below(2), y, 1 + strokes.Below(3), 1 + strokes.Below(2), kInk);
  FillRect(s, 48, 33, 4, 4, kLacquerRed);
  FillRect(s, 54, 33, 4, 4, kLacquerRed);
  // A low table with two cups, and the two envoys bowing toward it.
  FillRect(s, 44, 62, 36, 4, plat::Rgb(60, 34, 24));
  FillRect(s, 48, 66, 3, 10, plat::Rgb(60, 34, 24));
  FillRect(s, 73, 66, 3, 10, plat::Rgb(60, 34, 24));
  FillEllipse(s, 55, 60, 3, 2, kGold);
  FillEllipse(s, 69, 60, 3, 2, kGold);
  Stamp(s, 14, 46, 32, 36, {plat::Rgb(40, 70, 150), kGold, kInk, true, 1.0, Pose::Standing, 1});
  Stamp(s, 78, 46, 32, 36, {plat::Rgb(150, 50, 40), kGold, kInk, false, 1.0, Pose::Standing, 1});
  Border(s);
  return s;
}

Surface Search() {
  Surface s(123, 92);
  Sky(s, plat::Rgb(160, 190, 210), plat::Rgb(236, 222, 186), 50);
  Hills(s, 46, 10, 14, plat::Rgb(150, 160, 150), 3);
  Hills(s, 60, 8, 9, plat::Rgb(110, 140, 96), 5);
  Hills(s, 74, 4, 20, plat::Rgb(126, 150, 80), 7);
  // A thatched hermitage among pines, and the seeker at its gate.
  FillRect(s, 78, 48, 28, 16, plat::Rgb(200, 180, 140));
  FillPolygon(s, {{72, 50}, {112, 50}, {100, 38}, {84, 38}}, plat::Rgb(150, 120, 60));
  FillRect(s, 88, 54, 8, 10, kInk);
  const int pines[][2] = {{18, 52}, {30, 46}, {64, 54}};
  for (const auto& p : pines) {
    FillRect(s, p[0] - 1, p[1], 3, 14, plat::Rgb(90, 60, 40));
    FillPolygon(s, {{p[0] - 9.0, p[1] + 4.0}, {p[0] + 9.0, p[1] + 4.0}, {p[0] + 0.0, p[1] - 12.0}}, plat::Rgb(40, 90, 56));
  }
  Stamp(s, 44, 52, 28, 32, {plat::Rgb(110, 90, 60), plat::Rgb(200, 170, 90), plat::Rgb(170, 140, 80), true, 1.0, Pose::Standing, 2});
  Border(s);
  return s;
}

Surface Scheme() {
  Surface s(123, 92);
  Sky(s, plat::Rgb(16, 18, 40), kIndigo, 70);
  FillEllipse(s, 98, 18, 9, 9, plat::Rgb(236, 226, 180));
  FillEllipse(s, 102, 15, 8, 8, plat::Rgb(30, 34, 70));  // a crescent
  Rng rng(0x5C4E);
  for (int i = 0; i < 30; ++i) s.Set(rng.Below(123), rng.Below(40), plat::Rgb(200, 200, 230));
  // A wall in shadow, a lantern, and two figures whispering at its foot.
  FillRect(s, 0, 50, 123, 42, plat::Rgb(36, 34, 48));
  for (int x = 0; x < 123; x += 12) FillRect(s, x, 50, 1, 42, plat::Rgb(26, 24, 36));
  FillRect(s, 0, 46, 123, 4, plat::Rgb(50, 46, 60));
  for (int r = 0; r < 18; ++r) FillEllipse(s, 60, 62, 18 - r, 16 - r, Mix(plat::Rgb(36, 34, 48), plat::Rgb(150, 110, 50), r / 18.0 * 0.6));
  FillRect(s, 58, 56, 5, 8, plat::Rgb(240, 180, 80));
  Stamp(s, 30, 54, 28, 32, {plat::Rgb(30, 30, 34), plat::Rgb(80, 80, 90), plat::Rgb(20, 20, 24), true, 1.0, Pose::Standing, 1});
  Stamp(s, 66, 54, 28, 32, {plat::Rgb(60, 40, 70), plat::Rgb(120, 90, 60), plat::Rgb(30, 24, 30), false, 1.0, Pose::Standing, 3});
  Border(s);
  return s;
}

Surface March() {
  Surface s(304, 92);
  Sky(s, plat::Rgb(150, 184, 210), plat::Rgb(236, 222, 186), 50);
  Hills(s, 44, 12, 22, plat::Rgb(150, 160, 150), 11);
  Hills(s, 58, 6, 13, plat::Rgb(120, 146, 96), 13);
  FillRect(s, 0, 70, 304, 22, plat::Rgb(170, 140, 96));
  FillRect(s, 0, 68, 304, 2, plat::Rgb(140, 112, 76));
  // The column marches left, the way the picture scrolls; banner bearers every fourth man.
  for (int i = 0; i < 17; ++i) {
    const int x = 4 + 18 * i;
    SoldierLook look{plat::Rgb(168, 54, 40), kGold, plat::Rgb(70, 50, 40), false, 1.0,
                     i % 4 == 1 ? Pose::Climbing : Pose::Spear, i % 4};
    Stamp(s, x, 50 + (i % 2), 26, 34, look);
    if (i % 4 == 1) {
      ThickLine(s, x + 7, 34 + (i % 2), x + 7, 78 + (i % 2), 1.2, plat::Rgb(92, 60, 34));
      FillRect(s, x + 8, 36 + (i % 2), 9, 13, kLacquerRed);
      FillRect(s, x + 8, 36 + (i % 2), 9, 2, kGold);
    }
  }
  Border(s);
  return s;
}

}  // namespace

void AddScenePictures(AssetSet& out) {
  out.pictures["pic/doumei.bmp"] = Alliance();
  out.pictures["pic/sousaku.bmp"] = Search();
  out.pictures["pic/kousaku.bmp"] = Scheme();
  out.pictures["pic/sento.bmp"] = March();
}

}  // namespace assetgen
