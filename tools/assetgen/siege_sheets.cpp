// Chip4 (soldiers, wall, gate) and Chip5 (wall defenders, ladder, arrow, gate attackers,
// climbers, the clock face and the besiegers' line). Every masked sprite gets its silhouette
// from its own picture, 32 pixels to the right or 32 below, so the two always agree.
#include <cmath>
#include <numbers>

#include "assets.h"
#include "figures.h"
#include "palette.h"

namespace assetgen {
namespace {

const Pixel kAttackerArmour = plat::Rgb(168, 54, 40);
const Pixel kDefenderArmour = plat::Rgb(48, 84, 160);

SoldierLook Attacker(Pose pose, double scale = 1.0) {
  return {kAttackerArmour, kGold, plat::Rgb(70, 50, 40), true, scale, pose, 0};
}
SoldierLook Defender(Pose pose, double scale = 1.0) {
  return {kDefenderArmour, plat::Rgb(210, 210, 220), plat::Rgb(40, 44, 60), false, scale, pose, 0};
}

void Sprite(Surface& s, int x, int y, int w, int h, int sx, int sy, const SoldierLook& look) {
  DrawSoldier(s, x, y, w, h, look);
  MakeSilhouette(s, x, y, w, h, sx, sy);
}

Pixel WallStone(int x, int y) {
  const int course = y / 8;
  const bool joint = y % 8 == 7 || (x + course * 8) % 16 == 0;
  const double n = PeriodicNoise(x / 4.0, y / 4.0, 8, 441);
  return joint ? plat::Rgb(88, 80, 70) : Shade(plat::Rgb(150, 140, 122), 0.88 + 0.2 * n);
}

void Chip4(AssetSet& out) {
  Surface s(192, 192);
  s.Fill(kWhite);
  Sprite(s, 0, 0, 32, 32, 32, 0, Attacker(Pose::Spear));
  Sprite(s, 64, 0, 32, 32, 96, 0, Defender(Pose::Spear));
  Sprite(s, 0, 32, 32, 32, 32, 32, Attacker(Pose::Spear, 0.72));
  Sprite(s, 64, 32, 32, 32, 96, 32, Defender(Pose::Spear, 0.72));
  Sprite(s, 0, 64, 32, 32, 32, 64, Attacker(Pose::BowDrawn));
  Sprite(s, 64, 64, 32, 32, 96, 64, Defender(Pose::BowDrawn));
  Sprite(s, 0, 96, 32, 32, 32, 96, Attacker(Pose::BowDrawn, 0.72));
  Sprite(s, 64, 96, 32, 32, 96, 96, Defender(Pose::BowDrawn, 0.72));
  // Wall body and top (plain copies): stone courses, the top with crenellations on the sky.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      s.Set(128 + x, y, WallStone(x, y));
      const bool merlon = y >= 12 || (x % 16) < 9;
      s.Set(160 + x, y, y < 4 && !merlon ? plat::Rgb(150, 180, 206) : (merlon || y >= 4) ? WallStone(x, y) : kWhite);
    }
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 12; ++y)
      if ((x % 16) >= 9) s.Set(160 + x, y, plat::Rgb(150, 180, 206));
  FillRect(s, 160, 12, 32, 2, plat::Rgb(96, 88, 76));
  // Ground inside the castle: packed earth.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const double n = PeriodicNoise(x / 4.0, y / 4.0, 8, 451);
      s.Set(128 + x, 32 + y, Shade(plat::Rgb(150, 120, 84), 0.86 + 0.22 * n));
    }
  Sprite(s, 128, 64, 32, 32, 160, 64, Defender(Pose::Standing));
  Sprite(s, 128, 96, 32, 32, 160, 96, Defender(Pose::Standing, 0.72));
  // The gate and, behind it, the gateway seen through the open doors. The game builds the
  // gateway from two 64-wide pieces (x 0 and 32), so its middle 32 columns show twice: the arch
  // keeps its curves to the outer columns and a level crown in the middle, and reads as one.
  DrawGate(s, 0, 128);
  auto inArch = [](int x, int y) {
    if (x < 16 || x >= 80) return false;
    if (y >= 36) return true;
    if (x < 32) return std::hypot(x - 31.5, y - 36.0) < 16;
    if (x >= 64) return std::hypot(x - 63.5, y - 36.0) < 16;
    return y >= 20;
  };
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      const Pixel wall = y < 32 ? Mix(plat::Rgb(40, 36, 34), plat::Rgb(70, 60, 50), y / 32.0) : WallStone(x, y);
      const bool arch = inArch(x, y);
      // The body row is laid three times over, so the dark of the passage is even.
      s.Set(96 + x, 128 + y, arch ? plat::Rgb(30, 26, 22) : wall);
    }
  out.pictures["pic/chip4.bmp"] = std::move(s);
}

void Ladder(Surface& s, int x, int y) {
  // Painted over the wall texture, because the game copies the ladder without a mask.
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 32; ++i) s.Set(x + i, y + j, WallStone(i, j));
  const Pixel wood = plat::Rgb(150, 104, 52);
  FillRect(s, x + 8, y, 3, 64, wood);
  FillRect(s, x + 21, y, 3, 64, wood);
  for (int r = 4; r < 64; r += 8) FillRect(s, x + 8, y + r, 16, 2, Shade(wood, 0.8));
}

void ClockFace(Surface& s) {
  // The emblem: a lacquer disc with gold hour marks; its silhouette is 64 pixels right.
  for (int j = 0; j < 64; ++j)
    for (int i = 0; i < 64; ++i) {
      const double d = std::hypot(i - 31.5, j - 31.5);
      Pixel c = kWhite;
      if (d < 31) c = d > 28 ? kGold : (d > 26 ? kInk : Mix(plat::Rgb(236, 222, 186), plat::Rgb(200, 180, 140), d / 26));
      s.Set(i, 128 + j, c);
    }
  for (int h = 0; h < 12; ++h) {
    const double a = h * std::numbers::pi / 6;
    const double r0 = h % 3 == 0 ? 18 : 21;
    ThickLine(s, 31.5 + r0 * std::sin(a), 159.5 - r0 * std::cos(a), 31.5 + 24 * std::sin(a),
              159.5 - 24 * std::cos(a), h % 3 == 0 ? 2.0 : 1.0, kInk);
  }
  FillEllipse(s, 31.5, 159.5, 3, 3, kLacquerRed);
  MakeSilhouette(s, 0, 128, 64, 64, 64, 128);
}

void Chip5(AssetSet& out) {
  Surface s(192, 192);
  s.Fill(kWhite);
  Sprite(s, 0, 0, 32, 32, 0, 32, Defender(Pose::BowDrawn));
  Sprite(s, 32, 0, 32, 32, 32, 32, Defender(Pose::BowLoosed));
  Sprite(s, 64, 0, 32, 32, 64, 32, Defender(Pose::Standing));
  Ladder(s, 96, 0);
  // The arrow: a shaft with fletching and a head, pointing down and to the right.
  ThickLine(s, 134, 6, 154, 26, 1.2, plat::Rgb(120, 84, 44));
  FillPolygon(s, {{154, 26}, {149, 25}, {153, 21}}, plat::Rgb(90, 92, 100));
  ThickLine(s, 133, 8, 136, 4, 1, plat::Rgb(230, 230, 200));
  MakeSilhouette(s, 128, 0, 32, 32, 128, 32);
  Sprite(s, 160, 0, 32, 32, 160, 32, Attacker(Pose::Spear));
  // Gate attackers stay inside the left 16 pixels of their cells: the ring bead lives in the
  // right half of the second cell.
  for (int frame = 0; frame < 4; ++frame) {
    SoldierLook look = Attacker(Pose::Ram);
    look.stride = frame;
    look.scale = frame % 2 == 0 ? 0.85 : 0.8;
    DrawSoldier(s, 32 * frame, 64, 16, 32, look);
  }
  FillEllipse(s, 52, 76, 3.5, 3.5, kGold);
  FillEllipse(s, 51, 75, 1.5, 1.5, kGoldLight);
  InkOutline(s, 48, 72, 8, 8, kWhite, kGoldDark);
  for (int frame = 0; frame < 4; ++frame) MakeSilhouette(s, 32 * frame, 64, 32, 32, 32 * frame, 96);
  Sprite(s, 128, 64, 32, 32, 128, 96, Attacker(Pose::Climbing));
  SoldierLook climb = Attacker(Pose::Climbing);
  climb.stride = 1;
  climb.facingRight = false;
  Sprite(s, 160, 64, 32, 32, 160, 96, climb);
  ClockFace(s);
  SoldierLook line = Attacker(Pose::Standing, 0.8);
  Sprite(s, 128, 128, 32, 32, 160, 128, line);
  out.pictures["pic/chip5.bmp"] = std::move(s);
}

}  // namespace

void AddSiegeSheets(AssetSet& out) {
  Chip4(out);
  Chip5(out);
}

}  // namespace assetgen
