/*
 * Draws small figures straight onto a shared Surface: a soldier in one of six poses, a city gate,
 * and a lacquered command button. Each routine paints opaque layers back to front with the draw.h
 * primitives, so later calls cover earlier ones. The soldier works in a 32-unit design grid scaled
 * to the cell. The soldier and gate finish with InkOutline, which must come after every other
 * layer.
 */
#include "figures.h"

#include <cmath>

#include "brush_text.h"
#include "palette.h"

namespace assetgen {

void DrawSoldier(Surface& s, int x, int y, int w, int h, const SoldierLook& look) {
  // One design unit in pixels. For example, a 32-high cell at scale 1 gives k = 1, and a 64-high
  // cell gives k = 2.
  const double k = look.scale * h / 32.0;
  const double cx = x + w / 2.0;
  // The bottom pixel row of the cell. Every height below is measured upward from it.
  const double ground = y + h - 1;
  // Multiplies every forward x offset, so the same coordinates mirror the figure for facing left.
  const double dir = look.facingRight ? 1.0 : -1.0;
  const Pixel skin = plat::Rgb(228, 182, 132);
  const Pixel cloth = plat::Rgb(70, 58, 48);
  // Legs, in stride.
  const double spread = (look.stride % 2 == 0 ? 3.0 : 1.5) * k;
  ThickLine(s, cx - 1 * k, ground - 9 * k, cx - spread, ground - 1, 2.6 * k, cloth);
  ThickLine(s, cx + 1 * k, ground - 9 * k, cx + spread, ground - 1, 2.6 * k, cloth);
  // Body: an armoured coat widening to a skirt.
  FillPolygon(s, {{cx - 4 * k, ground - 19 * k}, {cx + 4 * k, ground - 19 * k}, {cx + 5 * k, ground - 8 * k},
                  {cx - 5 * k, ground - 8 * k}},
              look.armour);
  // The belt band across the coat. Its height is kept at 1 pixel or more, so it still shows at
  // small scales.
  FillRect(s, int(cx - 4 * k), int(ground - 14 * k), int(std::ceil(8 * k)), std::max(1, int(1.5 * k)), look.trim);
  // Head and helmet.
  FillEllipse(s, cx + 0.5 * dir * k, ground - 22.5 * k, 3.2 * k, 3.4 * k, skin);
  FillPolygon(s, {{cx - 4 * k, ground - 23 * k}, {cx + 4 * k, ground - 23 * k}, {cx + 2 * k, ground - 27 * k},
                  {cx - 2 * k, ground - 27 * k}},
              look.helmet);
  // The plume leans backwards, against the facing.
  ThickLine(s, cx, ground - 27 * k, cx - dir * 1.5 * k, ground - 30 * k, 1.2 * k, look.trim);
  const Pixel wood = plat::Rgb(120, 84, 44);
  const Pixel steel = plat::Rgb(196, 200, 206);
  switch (look.pose) {
    case Pose::Spear:
      ThickLine(s, cx - dir * 3 * k, ground - 4 * k, cx + dir * 9 * k, ground - 29 * k, 1.3 * k, wood);
      FillPolygon(s, {{cx + dir * 9 * k, ground - 29 * k}, {cx + dir * 11.5 * k, ground - 31.5 * k},
                      {cx + dir * 10.5 * k, ground - 27.5 * k}},
                  steel);
      ThickLine(s, cx, ground - 17 * k, cx + dir * 5 * k, ground - 17 * k, 2 * k, look.armour);
      break;
    case Pose::BowDrawn:
    case Pose::BowLoosed: {
      // The bow's middle sits 7 units in front of the body.
      const double bx = cx + dir * 7 * k;
      // Plots 17 points of a parabola for t from -1 to 1. The bow bulges 2.5 units forward at
      // chest height and meets its tips 8 units above and below.
      for (int i = -8; i <= 8; ++i) {
        const double t = i / 8.0;
        s.Set(int(bx + dir * 2.5 * k * (1 - t * t)), int(ground - 18 * k + t * 8 * k), wood);
      }
      // The string is pulled 6 units back when drawn and only 0.5 units when loosed.
      const double pull = look.pose == Pose::BowDrawn ? 6 * k : 0.5 * k;
      // The string is a fixed 0.8 pixel wide at any scale. It runs from the top tip to the pull
      // point, then down to the bottom tip.
      ThickLine(s, bx, ground - 26 * k, bx - dir * pull, ground - 18 * k, 0.8, plat::Rgb(60, 60, 60));
      ThickLine(s, bx - dir * pull, ground - 18 * k, bx, ground - 10 * k, 0.8, plat::Rgb(60, 60, 60));
      ThickLine(s, cx, ground - 18 * k, bx, ground - 18 * k, 2 * k, look.armour);
      if (look.pose == Pose::BowDrawn)
        ThickLine(s, bx - dir * pull, ground - 18 * k, bx + dir * 4 * k, ground - 18 * k, 0.8, wood);
      break;
    }
    case Pose::Climbing:
      ThickLine(s, cx, ground - 18 * k, cx + dir * 4 * k, ground - 25 * k, 2 * k, look.armour);
      ThickLine(s, cx - dir * 4 * k, ground - 13 * k, cx + dir * 6 * k, ground - 20 * k, 1.2 * k, steel);
      break;
    case Pose::Ram:
      ThickLine(s, cx - dir * 5 * k, ground - 14 * k, cx + dir * 6 * k, ground - 14 * k, 3 * k, wood);
      ThickLine(s, cx, ground - 17 * k, cx + dir * 3 * k, ground - 14 * k, 2 * k, look.armour);
      break;
    case Pose::Standing:
      ThickLine(s, cx + dir * 4 * k, ground - 2 * k, cx + dir * 4 * k, ground - 28 * k, 1.2 * k, wood);
      FillRect(s, int(cx + dir * 4 * k), int(ground - 28 * k), int(3 * k) + 1, int(4 * k) + 1, look.trim);
      break;
  }
  // Comes last, because the outline is traced around everything drawn before it.
  InkOutline(s, x, y, w, h, kWhite, kInk);
}

void DrawGate(Surface& s, int x, int y) {
  const Pixel roof = plat::Rgb(52, 56, 64), roofLight = plat::Rgb(92, 100, 112);
  const Pixel timber = plat::Rgb(124, 40, 30), plaster = plat::Rgb(214, 204, 180);
  const Pixel stone = plat::Rgb(132, 124, 110), door = plat::Rgb(98, 60, 34);
  // Roof with upturned eaves over a lacquered gatehouse.
  FillRect(s, x + 12, y + 16, 72, 16, plaster);
  // Six timber posts, 13 pixels apart, over the plaster wall.
  for (int i = 0; i < 6; ++i) FillRect(s, x + 14 + 13 * i, y + 16, 3, 16, timber);
  FillPolygon(s, {{x + 2.0, y + 12.0}, {x + 94.0, y + 12.0}, {x + 80.0, y + 4.0}, {x + 16.0, y + 4.0}}, roof);
  // These two triangles are the upturned eave tips at the left and right ends.
  FillPolygon(s, {{x + 0.0, y + 9.0}, {x + 6.0, y + 14.0}, {x + 8.0, y + 11.0}}, roof);
  FillPolygon(s, {{x + 96.0, y + 9.0}, {x + 90.0, y + 14.0}, {x + 88.0, y + 11.0}}, roof);
  FillRect(s, x + 6, y + 12, 84, 2, roofLight);
  FillRect(s, x + 40, y + 1, 16, 3, roofLight);
  // Body: stone and the studded double door, filling the whole lower half.
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 96; ++i) {
      // Draws a mortar line on the last row of every 8-row course. Vertical joints fall every 16
      // pixels and shift by 8 per course: course 0 has them at i = 0, 16, ..., and course 1 at i =
      // 8, 24, ...
      const bool course = j % 8 == 7 || (i + (j / 8) * 8) % 16 == 0;
      s.Set(x + i, y + 32 + j, course ? Shade(stone, 0.7) : stone);
    }
  FillRect(s, x + 24, y + 32, 48, 32, door);
  FillRect(s, x + 47, y + 32, 2, 32, Shade(door, 0.6));
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // Three rows of four gold studs. The right-hand pair is pulled 2 pixels left, giving columns
      // at 29, 41, 51 and 63.
      s.Set(x + 29 + 12 * c - (c >= 2 ? 2 : 0), y + 38 + 9 * r, kGold);
    }
  FillRect(s, x + 24, y + 46, 48, 2, plat::Rgb(60, 60, 64));
  InkOutline(s, x, y, 96, 32, kWhite, kInk);
}

void DrawCommandButton(Surface& s, int x, int y, const std::string& title, Pixel lacquer, bool dim) {
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 64; ++i) {
      // The distance to the nearest edge chooses the ring. 0 is the black rim, 1..2 the gold
      // bevel, 3 an ink line, and anything deeper is lacquer.
      const int d = std::min(std::min(i, 63 - i), std::min(j, 63 - j));
      Pixel c;
      if (d == 0) c = kBlack;
      else if (d <= 2) c = (i < j) == (i + j < 63) ? kGold : (i < 32 ? kGoldLight : kGoldDark);
      else if (d == 3) c = kInk;
      else {
        // The glow peaks toward the upper left at (28, 24). The shade factor runs from 1.2 there
        // down to about 0.86 at the far corner (63, 63).
        const double glow = 1.0 - std::hypot(i - 28.0, j - 24.0) / 70.0;
        c = Shade(lacquer, 0.75 + 0.45 * glow);
      }
      // The two diagonals split the bevel into four sides. The left side is light gold, the top
      // and bottom plain gold, and the right side dark gold.
      if (d >= 1 && d <= 2) c = (i <= j ? (i + j < 63 ? kGoldLight : kGold) : (i + j < 63 ? kGold : kGoldDark));
      s.Set(x + i, y + j, c);
    }
  FillRect(s, x + 7, y + 7, 50, 1, Shade(kGold, 0.7));
  FillRect(s, x + 7, y + 56, 50, 1, Shade(kGold, 0.7));
  const Pixel letter = dim ? plat::Rgb(120, 110, 100) : kGoldLight;
  // A black copy one pixel down and to the right of the title gives it a drop shadow.
  DrawLettering(s, x + 33, y + 33, title, {Brush::Mincho, 25, 1, false, 0}, kBlack);
  DrawLettering(s, x + 32, y + 32, title, {Brush::Mincho, 25, 1, false, 0}, letter);
  if (dim) {
    for (int j = 0; j < 64; ++j)
      for (int i = 0; i < 64; ++i) {
        const Pixel p = s.at(x + i, y + j);
        // A weighted grey of 0.3 red, 0.5 green and 0.2 blue. Greying runs after the lettering, so
        // the title is dimmed too.
        const int grey = (plat::RedOf(p) * 3 + plat::GreenOf(p) * 5 + plat::BlueOf(p) * 2) / 10;
        s.Set(x + i, y + j, Mix(p, plat::Rgb(grey, grey, grey), 0.8));
      }
  }
}

}  // namespace assetgen
