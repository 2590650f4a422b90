// The siege screen's changing pieces in the work buffer: the armies' names, the day gauge, the
// morale banners, both sides' figures, the gate and the crosses over the commands that cannot
// be given.
#include <string>

#include "battle/battle_screen.h"
#include "battle/siege_pieces.h"
#include "battle/siege_screen.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/tiles.h"
#include "draw/ui.h"
#include "map/command_panel.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kGaugeX = 352, kGaugeY = 16, kGaugeW = 128, kGaugeH = 64;

}  // namespace

void KoujouDisplay() {
  plat::Surface& work = U.Display[1];
  MojiFuchi(work, 16, 78, 36, KunName(F.KouKun) + "軍");
  MojiFuchi(work, 16, 622, 36, KunName(F.ShuKun) + "軍");
  GazouTensou(work, 256, 16, 256, 64, U.Display[2], 256, 16);
  DrawDayGauge();
  PutShikiBata(F.KouKun);
  PutShikiBata(F.ShuKun);
  ButaiKa(F.KouKun);
  PutHeisi(F.KouKun);
  PutSaizenHei(F.KouKun);
  ButaiKaSiroHei();
  PutSiroHeisi();
  PutSaizenSiroHei();
  PutJoumon();
  KJcomFuka();
}

void DrawDayGauge() {
  plat::Surface& work = U.Display[1];
  GazouTensou(work, kGaugeX, kGaugeY, kGaugeW, kGaugeH, U.Display[2], kGaugeX, kGaugeY);
  const int left = F.NokoriNichi;
  MojiFuchi(work, 12, 354, 32, "残り" + std::to_string(left) + "日");
  Shikaku(work, 352, 52, 466, 62, kBlack, "BF");
  Shikaku(work, 353, 51, 465, 61, kWhite, "B");
  // 3.6 pixels a day: the thirty days of a war fill the frame.
  if (left > 0)
    Shikaku(work, 355, 53, 355 + int(RoundHalfEven(3.6 * left)), 59, plat::Rgb(144, 208, 192), "BF");
}

void KoujouGauge() {
  DrawDayGauge();
  GazouTensou(U.Display[0], kGaugeX, kGaugeY, kGaugeW, kGaugeH, U.Display[1], kGaugeX, kGaugeY);
}

void KJcomFuka() {
  // The player gives the siege's commands only as its attacker; a call to surrender is made once
  // in each kind of siege.
  const i16 ok = F.KouKun == F.MyKun ? 1 : 0;
  for (int i = 221; i <= 225; ++i) F.KJcomOK[std::size_t(i)] = ok;
  if (F.KankokuZumi == F.SenKeitai) F.KJcomOK[224] = 0;
  // The command bar afresh from the background, then the crosses.
  GazouTensou(U.Display[1], 224, 496, 320, 64, U.Display[2], 224, 496);
  for (int i = 221; i <= 225; ++i)
    if (F.KJcomOK[std::size_t(i)] == 0) CrossOutCommand(i);
}

}  // namespace velmora
