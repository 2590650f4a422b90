// Chip9, the 24-bit tile sheet: frame tiles that join at every edge, two background tiles
// that repeat without a seam, the lords' flags with their shared silhouette, the troop dial
// digits and the small 24 x 24 buttons.
//
// Where the small buttons sit (the game's layout was free to choose):
//   row y 168, x = 24 i: i 0..3 the steppers "+10" "+1" "-10" "-1", i 4..7 the arrows
//     double-up, up, double-down, down;
//   (128,64) page back, (152,64) page forward; (128,88) alliance heart, (152,88) its last
//   three months; (128,112) policy off, (152,112) policy low, (160,144) policy high;
//   (32,0) the cross of a command that cannot be given.
#include <array>
#include <cmath>
#include <functional>

#include "assets.h"
#include "brush_text.h"
#include "palette.h"

namespace assetgen {
namespace {

constexpr int kSheet = 192;

// A band profile across a 16-pixel frame, outer edge first.
using Profile = std::array<Pixel, 16>;

void TileXY(Surface& s, int tile, const std::function<Pixel(int, int)>& colour) {
  const int ox = 16 * (tile % 12), oy = 16 * (tile / 12);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) s.Set(ox + x, oy + y, colour(x, y));
}

// A frame whose band runs the full 16 pixels, symmetric across, so one tile serves both
// sides; corners take the band by the nearer edge and carry a gold stud.
void SymmetricFrame(Surface& s, const Profile& p, int vertical, int horizontal, std::array<int, 4> corners) {
  TileXY(s, vertical, [&](int x, int) { return p[std::size_t(x)]; });
  TileXY(s, horizontal, [&](int, int y) { return p[std::size_t(y)]; });
  for (int tile : corners) {
    TileXY(s, tile, [&](int x, int y) {
      const double d = std::hypot(x - 7.5, y - 7.5);
      if (d < 3.2) return d < 1.6 ? kGoldLight : kGold;
      if (d < 4.3) return kInk;
      // The band turns the corner on a mitre, meeting both edges pixel for pixel.
      const int across = (tile == corners[0] || tile == corners[2]) ? x : 15 - x;
      const int down = (tile == corners[0] || tile == corners[1]) ? y : 15 - y;
      return p[std::size_t(std::min(across, down))];
    });
  }
}

// A frame with an outer side: depth 0 is the outside of the window.
void BevelFrame(Surface& s, const Profile& depth, int tl, int tr, int bl, int br, int top, int bottom,
                int left, int right) {
  TileXY(s, top, [&](int, int y) { return depth[std::size_t(y)]; });
  TileXY(s, bottom, [&](int, int y) { return depth[std::size_t(15 - y)]; });
  TileXY(s, left, [&](int x, int) { return depth[std::size_t(x)]; });
  TileXY(s, right, [&](int x, int) { return depth[std::size_t(15 - x)]; });
  TileXY(s, tl, [&](int x, int y) { return depth[std::size_t(std::min(x, y))]; });
  TileXY(s, tr, [&](int x, int y) { return depth[std::size_t(std::min(15 - x, y))]; });
  TileXY(s, bl, [&](int x, int y) { return depth[std::size_t(std::min(x, 15 - y))]; });
  TileXY(s, br, [&](int x, int y) { return depth[std::size_t(std::min(15 - x, 15 - y))]; });
}

Pixel DarkWood(int x, int y) {
  // Grain runs across; both noises repeat every 16 pixels so the tile has no seam.
  const double grain = PeriodicNoise(x / 16.0 * 2, y / 16.0 * 8, 8, 261);
  const double fine = PeriodicNoise(x / 2.0, y / 2.0, 8, 262);
  const double v = 0.8 + 0.25 * grain + 0.08 * fine;
  return Shade(plat::Rgb(74, 46, 30), v);
}

Pixel Lacquer(int x, int y) {
  const double n = PeriodicNoise(x / 4.0, y / 4.0, 4, 391);
  return Shade(plat::Rgb(44, 26, 22), 0.9 + 0.2 * n);
}

void Flags(Surface& s) {
  // One outline for every flag: the pole, the finial and a swallow-tailed banner.
  Surface shape(16, 32);
  shape.Fill(kWhite);
  FillRect(shape, 1, 2, 2, 30, kInk);
  FillRect(shape, 0, 0, 4, 2, kGold);
  FillPolygon(shape, {{3, 3}, {15, 3}, {15, 22}, {9, 17}, {3, 22}}, kInk);
  for (int lord = 1; lord <= 15; ++lord) {
    const int fx = lord <= 7 ? 16 * lord : 16 * lord - 128;
    const int fy = lord <= 7 ? 64 : 96;
    const LordColours c = LordColour(lord);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 16; ++x) {
        const Pixel p = shape.at(x, y);
        Pixel out = p;
        if (p == kInk && x >= 3) {
          const bool border = x == 3 || x == 15 || y == 3;
          const bool stripe = y == 6 || y == 7;
          const double dx = x - 9.0, dy = y - 12.0;
          const bool emblem = dx * dx + dy * dy <= 6.5 && dx * dx + dy * dy > 2.0;
          out = border ? c.dark : (stripe || emblem ? c.light : c.base);
          if (emblem && lord == 8) out = kGold;
        } else if (p == kInk) {
          out = plat::Rgb(92, 60, 34);  // the pole
        }
        s.Set(fx + x, fy + y, p == kWhite ? kWhite : NotWhite(out));
      }
    }
  }
  MakeSilhouette(s, 16, 64, 16, 32, 0, 64);
}

void Digits(Surface& s) {
  for (int d = 0; d < 10; ++d) {
    const int x = 16 * d, y = 144;
    for (int j = 0; j < 24; ++j)
      for (int i = 0; i < 16; ++i)
        s.Set(x + i, y + j, (i == 0 || j == 0) ? plat::Rgb(90, 70, 50)
                            : (i == 15 || j == 23) ? kBlack
                                                    : Mix(plat::Rgb(34, 24, 20), plat::Rgb(60, 40, 30), j / 23.0));
    DrawLettering(s, x + 8, y + 12, std::string(1, char('0' + d)),
                  {Brush::Gothic, 20, 0, false, 0}, kGoldLight);
  }
}

void ButtonFace(Surface& s, int x, int y) {
  for (int j = 0; j < 24; ++j)
    for (int i = 0; i < 24; ++i) {
      const bool rim = i == 0 || j == 0 || i == 23 || j == 23;
      const bool light = i == 1 || j == 1;
      const bool dark = i == 22 || j == 22;
      s.Set(x + i, y + j, rim ? kInk : light ? kGold : dark ? kGoldDark : Mix(kLacquerRed, kLacquerBlack, j / 40.0));
    }
}

void Arrow(Surface& s, double cx, double cy, int direction, double size, Pixel c) {
  // direction 0 up, 1 right, 2 down, 3 left
  std::vector<Point> tri = {{0, -size}, {size, size * 0.7}, {-size, size * 0.7}};
  for (Point& p : tri) {
    Point r = p;
    for (int k = 0; k < direction; ++k) r = {-r.y, r.x};
    p = {cx + r.x, cy + r.y};
  }
  FillPolygon(s, tri, c);
}

void Heart(Surface& s, double cx, double cy, Pixel fill, Pixel edge) {
  for (int pass = 0; pass < 2; ++pass) {
    const double g = pass == 0 ? 1.0 : 0.0;
    const Pixel c = pass == 0 ? edge : fill;
    FillEllipse(s, cx - 3.5, cy - 2, 4.6 + g, 4.6 + g, c);
    FillEllipse(s, cx + 3.5, cy - 2, 4.6 + g, 4.6 + g, c);
    FillPolygon(s, {{cx - 8.0 - g, cy - 0.5}, {cx + 8.0 + g, cy - 0.5}, {cx, cy + 8 + g}}, c);
  }
}

void SmallButtons(Surface& s) {
  const char* const steppers[] = {"+10", "+1", "-10", "-1"};
  for (int i = 0; i < 8; ++i) {
    const int x = 24 * i, y = 168;
    ButtonFace(s, x, y);
    if (i < 4) {
      DrawLettering(s, x + 12, y + 12, steppers[i], {Brush::Gothic, i % 2 == 0 ? 12 : 14, 0, false, 0}, kGoldLight);
    } else {
      const int dir = i < 6 ? 0 : 2;
      if (i == 4 || i == 6) {
        Arrow(s, x + 12, y + 8, dir, 5, kGoldLight);
        Arrow(s, x + 12, y + 15, dir, 5, kGoldLight);
      } else {
        Arrow(s, x + 12, y + 12, dir, 6, kGoldLight);
      }
    }
  }
  ButtonFace(s, 128, 64);
  Arrow(s, 140, 76, 3, 6, kGoldLight);
  ButtonFace(s, 152, 64);
  Arrow(s, 164, 76, 1, 6, kGoldLight);
  ButtonFace(s, 128, 88);
  Heart(s, 140, 100, plat::Rgb(222, 52, 72), plat::Rgb(90, 10, 20));
  ButtonFace(s, 152, 88);
  Heart(s, 164, 100, plat::Rgb(150, 110, 118), plat::Rgb(60, 30, 36));
  ThickLine(s, 162, 93, 166, 106, 1, plat::Rgb(60, 30, 36));
  // Policy levels: an empty, a half and a full lantern of gold.
  const std::array<std::pair<int, int>, 3> policy = {{{128, 112}, {152, 112}, {160, 144}}};
  for (int level = 0; level < 3; ++level) {
    const auto [x, y] = policy[std::size_t(level)];
    ButtonFace(s, x, y);
    for (int bar = 0; bar < 3; ++bar) {
      const bool lit = level == 2 || (level == 1 && bar == 0);
      FillRect(s, x + 5 + 5 * bar, y + 15 - 4 * bar, 4, 5 + 4 * bar, lit ? kGoldLight : plat::Rgb(70, 50, 40));
    }
  }
  // The cross over a command that cannot be given now.
  ButtonFace(s, 32, 0);
  ThickLine(s, 38, 6, 50, 18, 3, plat::Rgb(220, 40, 30));
  ThickLine(s, 50, 6, 38, 18, 3, plat::Rgb(220, 40, 30));
}

}  // namespace

void AddTileSheet(AssetSet& out) {
  Surface s(kSheet, kSheet);
  s.Fill(kWhite);

  const Profile plain = {kInk, kGoldDark, kGold, kGoldLight, kGold, kInk, kLacquerRed, Shade(kLacquerRed, 1.15),
                         Shade(kLacquerRed, 1.15), kLacquerRed, kInk, kGold, kGoldLight, kGold, kGoldDark, kInk};
  SymmetricFrame(s, plain, 0, 1, {24, 25, 36, 37});

  const Profile window = {kBlack, kGoldDark, kGold, kGoldLight, kGold, kGoldDark, kInk, kLacquerBlack,
                          kLacquerBlack, kLacquerBlack, Shade(kLacquerRed, 0.8), kLacquerRed, kInk, kGoldDark,
                          kInk, Lacquer(0, 0)};
  BevelFrame(s, window, 4, 5, 16, 17, 6, 19, 18, 7);

  const Pixel bronze = plat::Rgb(120, 92, 52), bronzeLight = plat::Rgb(176, 140, 84);
  const Profile field = {kBlack, bronze, bronzeLight, bronze, plat::Rgb(64, 48, 30), plat::Rgb(84, 62, 38),
                         plat::Rgb(96, 72, 44), plat::Rgb(104, 78, 48), plat::Rgb(104, 78, 48), plat::Rgb(96, 72, 44),
                         plat::Rgb(84, 62, 38), plat::Rgb(64, 48, 30), bronze, bronzeLight, bronze, kBlack};
  SymmetricFrame(s, field, 8, 9, {34, 35, 46, 47});

  TileXY(s, 26, DarkWood);
  TileXY(s, 39, Lacquer);

  // The panel frame is one 32 x 32 nine-slice at (64,32): a 6-pixel border, uniform rows and
  // columns in the middle, so the off-grid pieces at (64,40), (72,40) and (80,40) fit.
  const Pixel panelInside = plat::Rgb(40, 30, 26);
  const std::array<Pixel, 6> rim = {kInk, kGoldLight, kGold, kGoldDark, kInk, kLacquerRed};
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int d = std::min(std::min(x, 31 - x), std::min(y, 31 - y));
      s.Set(64 + x, 32 + y, d < 6 ? rim[std::size_t(d)] : panelInside);
    }
  }
  // Its top and bottom edges are the corner's middle column carried along.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      s.Set(112 + x, 48 + y, s.at(64 + 15, 32 + y));
      s.Set(96 + x, 48 + y, s.at(64 + 15, 48 + y));
    }

  Flags(s);
  Digits(s);
  SmallButtons(s);
  out.pictures["pic/chip9.bmp"] = std::move(s);
}

}  // namespace assetgen
