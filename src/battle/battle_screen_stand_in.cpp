// Stand-ins for the field battle's screen routines the siege screen calls, until the battle
// screen itself (battle_screen.cpp) joins: the morale banners, the besiegers' figures and the
// leaders' plates, drawn as that screen draws them. Delete this file when it arrives.
#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/siege_pieces.h"
#include "battle/siege_view.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The attacker is side 1; every other lord, the defender or not, counts as side 2.
int SideOf(int lord) { return lord == F.KouKun ? 1 : 2; }

bool Archers(int lord) {
  const int m = F.Meirei[std::size_t(lord)];
  // Orders 31, 32 and 5 are arrows, fire arrows and shooting while falling back, as named in
  // battle_orders.h.
  return m == 31 || m == 32 || m == 5;
}

// A field figure: full or small, cut to `w` wide showing its right half for the attacker.
void Figure(int lord, int slot, bool small, int w) {
  // The sheet holds the attacker's figures at x 0 and the defender's at 64, each mask 32 to the
  // right of its picture, archers 64 lower and small figures 32 lower; a defender's small archer
  // reads 64,96 and its mask 96,96. A cut attacker shifts both screen and sheet x by 16 so its
  // right half shows.
  const int side = SideOf(lord);
  const int sx = (side == 1 ? 0 : 64) + (side == 1 && w < 32 ? 16 : 0);
  const int sy = (Archers(lord) ? 64 : 0) + (small ? 32 : 0);
  const int x = FigureSlotX(side, slot) + (side == 1 && w < 32 ? 16 : 0), y = FigureSlotY(slot);
  GazouTensou(U.Display[1], x, y, w, 32, U.Chip[4], sx + 32, sy, SRCPAINT);
  GazouTensou(U.Display[1], x, y, w, 32, U.Chip[4], sx, sy, SRCAND);
}

void Plate(int bu, int cx, int cy, int lineX1, int lineX2, int lineY, const char* label, int lx,
           int ly, int nx, int ny) {
  if (!IsBusho(bu)) return;
  plat::Surface& bg = U.Display[2];
  KaoByouga(cx, cy, bu, 2, 2);
  plat::DrawLine(bg, lineX1, lineY, lineX2 + 1, lineY, kWhite);
  plat::DrawLine(bg, lineX1, lineY + 1, lineX2 + 1, lineY + 1, kBlack);
  MojiKage(bg, lx, ly, label);
  MojiKage(bg, nx, ny, F.BuName[std::size_t(bu)]);
}

}  // namespace

// 12345 shown troops give HeiMan 1, HeiSen 2, HeiHasuu 345 and 13 figures, the odd 345 rounding up
// to one more; ShutsuHei 10000 gives 10 blocks.
void ButaiKa(int lord) {
  if (!IsKunshu(lord)) return;
  const std::size_t k = std::size_t(lord);
  const i32 t = F.HyoujiHei[std::size_t(SideOf(lord))];
  F.HeiMan[k] = t / 10000;
  F.HeiSen[k] = (t % 10000) / 1000;
  F.HeiHasuu[k] = t % 1000;
  F.HeiKomaSuu[k] = i16(10 * F.HeiMan[k] + F.HeiSen[k] + (F.HeiHasuu[k] > 0 ? 1 : 0));
  F.HeiTaiSuu[k] = i16((F.ShutsuHei[k] + 999) / 1000);
}

void PutHeisi(int lord) {
  if (!IsKunshu(lord)) return;
  const std::size_t k = std::size_t(lord);
  if (F.HeiKomaSuu[k] <= 4) return;
  // Figures 1 to 4 are the front line drawn by PutSaizenHei, so this draws 5 up to 20. With 13
  // figures from 12345, figure 13 is past the 12 whole ones and its 345 are under 500, so it is
  // small; figures 17 to 20 are drawn 16 wide.
  for (int i = 5; i <= std::min<int>(F.HeiKomaSuu[k], 20); ++i)
    Figure(lord, i, i > 10 * F.HeiMan[k] + F.HeiSen[k] && F.HeiHasuu[k] < 500, i > 16 ? 16 : 32);
}

void PutSaizenHei(int lord) {
  if (!IsKunshu(lord)) return;
  int m = F.GamenHei[std::size_t(lord)];
  int slot = 1;
  // Each full 1000 of GamenHei is one full figure, at most four; 2700 gives two full figures and a
  // third that is also full, since 700 is not under 500.
  for (; slot <= 4 && m >= 1000; ++slot, m -= 1000) Figure(lord, slot, false, 32);
  if (slot <= 4 && m > 0) Figure(lord, slot, m < 500, 32);
}

void PutShikiBata(int lord) {
  if (!IsKunshu(lord)) return;
  const int x0 = SideOf(lord) == 1 ? 20 : 564;
  // At most six flags are drawn, the first at x0+24; lord 8's flag picture is read at 0,96.
  for (int i = 1; i <= F.ShikiMeter[std::size_t(lord)] && i <= 6; ++i) {
    GazouTensou(U.Display[1], x0 + 24 * i, 81, 16, 24, U.Chip[0], 0, 64, SRCPAINT);
    GazouTensou(U.Display[1], x0 + 24 * i, 81, 16, 24, U.Chip[0], 16 * (lord % 8),
                64 + 32 * (lord / 8), SRCAND);
  }
}

void PutBusho() {
  // The attacker's slots 2, 1, 3 and 4 get plates labelled left, commander, right and strategist;
  // PutCastleLord is called only when SenKeitai is not 2.
  if (IsKunshu(F.KouKun)) {
    const std::size_t k = F.KouKun;
    Plate(F.ButaiBu[2][k], 7, 20, 32, 112, 352, "左将:", 24, 336, 62, 336);
    Plate(F.ButaiBu[1][k], 8, 24, 32, 128, 432, "大将:", 33, 416, 71, 416);
    Plate(F.ButaiBu[3][k], 7, 28, 32, 112, 464, "右将:", 24, 448, 62, 448);
    Plate(F.ButaiBu[4][k], 2, 30, 96, 192, 541, "軍師:", 99, 526, 135, 525);
  }
  if (F.SenKeitai != 2) PutCastleLord();
}

}  // namespace velmora
