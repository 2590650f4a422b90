// The garrison on the defender's panel: one figure for every 250 men, the four of the wall's
// front line in the middle, the rest behind them; and the castle lord's plate beneath.
#include <algorithm>

#include "battle/siege_pieces.h"
#include "battle/siege_screen.h"
#include "battle/siege_view.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kDefender = 2;
constexpr int kMenPerFigure = 250;
// The garrison soldier on Chip(4): the full figure at y 64, the small one at y 96; each
// silhouette 32 pixels to the right.
constexpr int kGarrisonX = 128, kGarrisonSilX = 160, kFullY = 64, kSmallY = 96;

void Garrison(int slot, int w, int sy) {
  plat::Surface& work = U.Display[1];
  const int x = FigureSlotX(kDefender, slot), y = FigureSlotY(slot);
  GazouTensou(work, x, y, w, 32, U.Chip[4], kGarrisonSilX, sy, SRCPAINT);
  GazouTensou(work, x, y, w, 32, U.Chip[4], kGarrisonX, sy, SRCAND);
}

int WholeFigures() { return 100 * SV.SiroHeiMan + 10 * SV.SiroHeiSen + SV.SiroHeiHyaku; }

}  // namespace

void ButaiKaSiroHei() {
  const i32 t = std::max<i32>(0, F.HyoujiHei[kDefender]);
  SV.SiroHeiMan = t / 25000;
  SV.SiroHeiSen = (t % 25000) / 2500;
  SV.SiroHeiHyaku = (t % 2500) / 250;
  SV.SiroHeiHasuu = t % 250;
  // A 25,000 counts a hundred figures, as 2,500 counts ten: the panel never shows fewer
  // figures for a larger garrison.
  const int count = WholeFigures() + (SV.SiroHeiHasuu != 0 ? 1 : 0);
  SV.SiroHeiKomaSuu = i16(std::min(count, 32767));
}

void PutSiroHeisi() {
  if (SV.SiroHeiKomaSuu <= 4) return;
  const int last = std::min<int>(SV.SiroHeiKomaSuu, 20);
  for (int i = 5; i <= last; ++i) {
    // A last figure for fewer than a hundred men is a small one.
    const bool small = i > WholeFigures() && SV.SiroHeiHasuu < 100;
    // The panel's last column is half a column wide.
    Garrison(i, i > 16 ? 16 : 32, small ? kSmallY : kFullY);
  }
}

void PutSaizenSiroHei() {
  const int kun = F.ShuKun;
  int m = IsKunshu(kun) ? std::min<int>(F.GamenHei[std::size_t(kun)], 1000) : 0;
  int slot = 1;
  while (m >= kMenPerFigure && slot <= 4) {
    Garrison(slot++, 32, kFullY);
    m -= kMenPerFigure;
  }
  if (m > 0 && slot <= 4) Garrison(slot, 32, m >= 125 ? kFullY : kSmallY);
}

void SiegeGarrisonScroll() {
  MasuTensou(2, 1, 36.5, 7, 45.5, 15);
  ButaiKaSiroHei();
  PutSiroHeisi();
  PutSaizenSiroHei();
  // The new front slides in from the castle's side, four pixels every 30 ms.
  for (int k = 0; k <= 32; k += 4) {
    GazouTensou(U.Display[0], 616 - k, 112, k + 112, 128, U.Display[1], 584, 112);
    Matsu(30);
  }
}

}  // namespace velmora
