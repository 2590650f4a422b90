// Chip1 (the six main commands and the gate silhouette), Chip7 (siege commands, formation
// blocks, field terrain and battle icons) and com.bmp (the battle command pictures).
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "assets.h"
#include "brush_text.h"
#include "figures.h"
#include "palette.h"

namespace assetgen {
namespace {

// A lacquered command button: where it sits on its sheet, its kanji and its colour.
struct CommandButton {
  int x, y;
  const char* title;
  Pixel lacquer;
};

void DrawCommandButtons(Surface& s, std::initializer_list<CommandButton> buttons) {
  for (const CommandButton& b : buttons) DrawCommandButton(s, b.x, b.y, b.title, b.lacquer);
}

void MainCommands(AssetSet& out) {
  Surface s(192, 192);
  s.Fill(kWhite);
  DrawCommandButtons(s, {{0, 64, "戦争", kLacquerRed},           {64, 64, "同盟", plat::Rgb(46, 86, 70)},
                         {128, 64, "工作", plat::Rgb(58, 44, 86)}, {0, 128, "移動", plat::Rgb(90, 64, 30)},
                         {64, 128, "登用", plat::Rgb(36, 60, 100)}, {128, 128, "休養", plat::Rgb(70, 70, 40)}});
  // The top row's left half: a troop-and-arrow badge nothing draws, kept for completeness.
  SoldierLook look{plat::Rgb(150, 50, 40), kGold, plat::Rgb(60, 50, 50)};
  DrawSoldier(s, 8, 16, 32, 32, look);
  ThickLine(s, 48, 40, 84, 20, 1.2, plat::Rgb(110, 80, 40));
  FillPolygon(s, {{84, 20}, {80, 19}, {82, 24}}, plat::Rgb(90, 90, 96));
  // The gate silhouette matching the gate picture of Chip4.
  Surface gate(96, 64);
  gate.Fill(kWhite);
  DrawGate(gate, 0, 0);
  MakeSilhouette(gate, 0, 0, 96, 64, 0, 0);
  CopyArea(s, 96, 0, gate, 0, 0, 96, 64);
  out.pictures["pic/chip1.bmp"] = std::move(s);
}

Pixel Grass(int x, int y) {
  const double n = PeriodicNoise(x / 4.0, y / 4.0, 8, 71);
  const double fine = PeriodicNoise(x / 2.0, y / 2.0, 16, 72);
  return Shade(plat::Rgb(112, 142, 64), 0.85 + 0.22 * n + 0.06 * fine);
}

void Terrain(Surface& s) {
  for (int kind = 0; kind < 5; ++kind) {
    const int ox = 32 * kind, oy = 128;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) s.Set(ox + x, oy + y, Grass(x, y));
    if (kind == 1) {  // 山: rocky rise
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const double n = PeriodicNoise(x / 4.0, y / 4.0, 8, 81);
          s.Set(ox + x, oy + y, Shade(plat::Rgb(140, 116, 80), 0.8 + 0.3 * n));
        }
      FillPolygon(s, {{ox + 2.0, oy + 26.0}, {ox + 12.0, oy + 8.0}, {ox + 22.0, oy + 26.0}}, plat::Rgb(104, 84, 58));
      FillPolygon(s, {{ox + 12.0, oy + 8.0}, {ox + 22.0, oy + 26.0}, {ox + 15.0, oy + 26.0}}, plat::Rgb(84, 66, 46));
      FillPolygon(s, {{ox + 16.0, oy + 30.0}, {ox + 24.0, oy + 16.0}, {ox + 31.0, oy + 30.0}}, plat::Rgb(110, 90, 62));
      FillPolygon(s, {{ox + 10.0, oy + 11.0}, {ox + 12.0, oy + 8.0}, {ox + 14.0, oy + 11.0}}, plat::Rgb(230, 226, 214));
    } else if (kind == 2) {  // 川: water with ripples
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const double wave = std::sin((x + 3 * std::sin(y * 0.8)) * (std::numbers::pi / 8) + y * 0.9);
          s.Set(ox + x, oy + y, wave > 0.85 ? kShelf : Shade(kRiver, 0.9 + 0.1 * wave));
        }
    } else if (kind == 3) {  // 森: clustered trees
      const int trees[][2] = {{6, 10}, {18, 6}, {27, 14}, {12, 22}, {24, 26}, {3, 28}};
      for (const auto& t : trees) {
        FillRect(s, ox + t[0] - 1, oy + t[1] + 2, 2, 4, plat::Rgb(80, 56, 30));
        FillEllipse(s, ox + t[0], oy + t[1], 5, 5, plat::Rgb(34, 82, 40));
        FillEllipse(s, ox + t[0] - 1, oy + t[1] - 1, 3, 3, plat::Rgb(58, 112, 54));
      }
    } else if (kind == 4) {  // 燃: scorched ground with flames
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const double n = PeriodicNoise(x / 4.0, y / 4.0, 8, 91);
          s.Set(ox + x, oy + y, Mix(plat::Rgb(60, 36, 24), plat::Rgb(120, 50, 20), n));
        }
      const int flames[][2] = {{7, 22}, {18, 14}, {26, 26}, {12, 6}};
      for (const auto& f : flames) {
        FillPolygon(s, {{ox + f[0] - 4.0, oy + f[1] + 4.0}, {ox + f[0] + 0.0, oy + f[1] - 7.0}, {ox + f[0] + 4.0, oy + f[1] + 4.0}},
                    plat::Rgb(236, 96, 24));
        FillPolygon(s, {{ox + f[0] - 2.0, oy + f[1] + 4.0}, {ox + f[0] + 0.0, oy + f[1] - 2.0}, {ox + f[0] + 2.0, oy + f[1] + 4.0}},
                    plat::Rgb(250, 210, 80));
      }
    }
  }
}

void FormationBlock(Surface& s, int x, int y, Pixel colour, int state) {
  // Blocks are opaque squares, so any way of drawing them over the field works.
  for (int j = 0; j < 16; ++j)
    for (int i = 0; i < 16; ++i) {
      const bool rim = i == 0 || j == 0 || i == 15 || j == 15;
      const bool light = i == 1 || j == 1;
      s.Set(x + i, y + j, rim ? kInk : light ? Mix(colour, kWhite, 0.4) : colour);
    }
  if (state == 1) {  // confused: a broken ring
    ThickLine(s, x + 4, y + 4, x + 11, y + 11, 1.5, kGoldLight);
    ThickLine(s, x + 11, y + 4, x + 4, y + 11, 1.5, kGoldLight);
  } else if (state == 2) {  // over-advanced: a forward chevron
    ThickLine(s, x + 5, y + 4, x + 10, y + 8, 1.5, kGoldLight);
    ThickLine(s, x + 10, y + 8, x + 5, y + 12, 1.5, kGoldLight);
  } else {
    FillRect(s, x + 6, y + 6, 4, 4, Mix(colour, kWhite, 0.5));
  }
}

void SiegeCommands(AssetSet& out) {
  Surface s(192, 192);
  s.Fill(kWhite);
  DrawCommandButtons(s, {{64, 0, "攻撃", kLacquerRed},
                         {128, 0, "城門", plat::Rgb(90, 64, 30)},
                         {0, 64, "兵糧", plat::Rgb(70, 70, 40)},
                         {64, 64, "勧告", plat::Rgb(36, 60, 100)},
                         {128, 64, "退却", plat::Rgb(58, 44, 86)}});
  const Pixel attacker = plat::Rgb(178, 52, 40), defender = plat::Rgb(44, 80, 170);
  for (int state = 0; state < 3; ++state) {
    FormationBlock(s, 32, 16 + 16 * state, attacker, state);
    FormationBlock(s, 48, 16 + 16 * state, defender, state);
  }
  Terrain(s);
  // The "over-advanced" 24 x 24 icon shares its corner with the two 16 x 16 meter icons, so it is
  // drawn first and they are laid over it; its visible strip keeps the red warning rim.
  for (int j = 0; j < 24; ++j)
    for (int i = 0; i < 24; ++i)
      s.Set(128 + i, 160 + j, (i < 2 || j < 2 || i > 21 || j > 21) ? plat::Rgb(200, 40, 30) : plat::Rgb(250, 220, 120));
  DrawLettering(s, 140, 172, "!", {Brush::Gothic, 18, 1, false, 0}, plat::Rgb(200, 40, 30));
  // Formation meter: three stacked bars; fatigue: a drop of sweat.
  FillRect(s, 128, 160, 16, 16, kLacquerBlack);
  for (int b = 0; b < 3; ++b) FillRect(s, 131, 163 + 4 * b, 10, 3, b == 0 ? kGoldLight : kGold);
  FillRect(s, 144, 160, 16, 16, kLacquerBlack);
  FillEllipse(s, 152, 169, 4, 4, plat::Rgb(110, 180, 230));
  FillPolygon(s, {{148.5, 168}, {152, 162}, {155.5, 168}}, plat::Rgb(110, 180, 230));
  // Confused: spinning stars over a head.
  for (int j = 0; j < 24; ++j)
    for (int i = 0; i < 24; ++i)
      s.Set(160 + i, 160 + j, (i < 1 || j < 1 || i > 22 || j > 22) ? kInk : plat::Rgb(236, 226, 200));
  FillEllipse(s, 172, 176, 6, 5, plat::Rgb(228, 182, 132));
  for (int k = 0; k < 3; ++k) {
    const double a = k * 2.1;
    FillEllipse(s, 172 + 8 * std::cos(a), 166 + 3 * std::sin(a), 1.8, 1.8, plat::Rgb(230, 170, 20));
  }
  out.pictures["pic/chip7.bmp"] = std::move(s);
}

void BattleCommands(AssetSet& out) {
  Surface s(192, 128);
  s.Fill(kLacquerBlack);
  DrawCommandButton(s, 0, 0, "退却", plat::Rgb(58, 44, 86));
  DrawCommandButton(s, 64, 0, "続行", plat::Rgb(46, 86, 70));
  DrawCommandButton(s, 64, 64, "続行", plat::Rgb(46, 86, 70), true);
  DrawCommandButton(s, 128, 0, "作戦", kLacquerRed);
  DrawCommandButton(s, 128, 64, "却下", plat::Rgb(90, 64, 30));
  DrawCommandButton(s, 0, 64, "次へ", plat::Rgb(36, 60, 100));
  out.pictures["pic/com.bmp"] = std::move(s);
}

}  // namespace

void AddCommandSheets(AssetSet& out) {
  MainCommands(out);
  SiegeCommands(out);
  BattleCommands(out);
}

}  // namespace assetgen
