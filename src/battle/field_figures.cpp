// The troop figures: how many an army's troops make, and where and how each is drawn.
#include "battle/field_figures.h"

#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kFigure = 32;
constexpr int kPerFigure = 1000;
constexpr int kLastFigure = 20;
constexpr int kFrontFigures = 4;

// An army that shoots arrows stands as archers.
bool Archers(int lord) {
  const int order = F.Meirei[std::size_t(lord)];
  return order == kOrderFallBackArrows || order == kOrderArrows || order == kOrderFireArrows;
}

// The figures sink into water and trees: a river shows 19 rows of them, a forest (burning or not)
// 24, and the front line there 22.
constexpr int kRiver = 3, kForest = 4, kBurning = 5;
int FigureHeight(int lord, bool frontLine) {
  const int terrain = F.Chikei[std::size_t(lord)];
  if (terrain == kRiver) return 19;
  if (terrain == kForest || terrain == kBurning) return frontLine ? 22 : 24;
  return kFigure;
}

FigureSprite Figure(int lord, int i, bool small, bool frontLine) {
  const int side = SideOf(lord);
  FigureSprite s;
  s.figure = i;
  s.x = U.HeiKomaX[std::size_t(i)][std::size_t(side)];
  s.y = U.HeiKomaY[std::size_t(i)][std::size_t(side)];
  s.w = kFigure;
  s.h = FigureHeight(lord, frontLine);
  s.sx = side == kAttackerSide ? 0 : 64;
  s.sy = (Archers(lord) ? 64 : 0) + (small ? kFigure : 0);
  s.small = small;
  return s;
}

void Draw(const std::vector<FigureSprite>& sprites) {
  plat::Surface& d = U.Display[1];
  for (const FigureSprite& s : sprites) {
    GazouTensou(d, s.x, s.y, s.w, s.h, U.Chip[4], s.sx + kFigure, s.sy, SRCPAINT);
    GazouTensou(d, s.x, s.y, s.w, s.h, U.Chip[4], s.sx, s.sy, SRCAND);
  }
}

}  // namespace

void ButaiKa(int lord) {
  const std::size_t L = std::size_t(lord);
  const int troops = F.HyoujiHei[std::size_t(SideOf(lord))];
  F.HeiMan[L] = troops / 10000;
  F.HeiSen[L] = (troops % 10000) / kPerFigure;
  F.HeiHasuu[L] = troops % kPerFigure;
  F.HeiKomaSuu[L] = i16(10 * F.HeiMan[L] + F.HeiSen[L] + (F.HeiHasuu[L] > 0 ? 1 : 0));
  // The army's 1000-troop blocks, a part block counting whole.
  F.HeiTaiSuu[L] = i16((F.ShutsuHei[L] + kPerFigure - 1) / kPerFigure);
}

std::vector<FigureSprite> HeisiSprites(int lord) {
  const std::size_t L = std::size_t(lord);
  std::vector<FigureSprite> sprites;
  if (F.HeiKomaSuu[L] <= kFrontFigures) return sprites;
  const int whole = 10 * F.HeiMan[L] + F.HeiSen[L];
  const bool attacker = SideOf(lord) == kAttackerSide;
  for (int i = kFrontFigures + 1; i <= std::min<int>(F.HeiKomaSuu[L], kLastFigure); ++i) {
    // The last figure stands for the odd soldiers; under 500 of them it is a small one.
    FigureSprite s = Figure(lord, i, i > whole && F.HeiHasuu[L] < 500, false);
    // The outermost column stands at the field's edge and shows its inner half only.
    if (i > 16) {
      s.w = kFigure / 2;
      if (attacker) {
        s.x += kFigure / 2;
        s.sx += kFigure / 2;
      }
    }
    sprites.push_back(s);
  }
  return sprites;
}

std::vector<FigureSprite> SaizenHeiSprites(int lord) {
  std::vector<FigureSprite> sprites;
  int m = F.GamenHei[std::size_t(lord)];
  int i = 1;
  for (; i <= kFrontFigures && m >= kPerFigure; ++i, m -= kPerFigure)
    sprites.push_back(Figure(lord, i, false, true));
  // The soldiers left over make one more figure: a full one from 500 of them.
  if (i <= kFrontFigures && m > 0) sprites.push_back(Figure(lord, i, m < 500, true));
  return sprites;
}

void PutHeisi(int lord) { Draw(HeisiSprites(lord)); }

void PutSaizenHei(int lord) { Draw(SaizenHeiSprites(lord)); }

}  // namespace velmora
