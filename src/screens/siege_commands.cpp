// The attacking player's siege commands: one is chosen and repeated day after day, and a click
// while it repeats asks him again at the start of the next day. A defending player watches.
#include "battle/siege_screen.h"
#include "draw/drawing.h"
#include "engine/machine.h"
#include "engine/sound.h"
#include "screens/siege.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kFirstCommand = 221;
constexpr int kSiegeTick = 16;

}  // namespace

void ClickKoujouCom() {
  if (F.KJcomOK[F.SelCom] != 1) {
    KoukaOn(2);
    return;
  }
  KoukaOn(5);
  F.KoujouCom = u8(F.SelCom - (kFirstCommand - 1));
  F.KoujouPhase = 100;
  F.KoujouWait = 20;
  F.WindowState = kWindowSiegeRunning;
  SetInterval(KoujouTimer, kSiegeTick);
}

void InterruptSiege() {
  KJcomFuka();
  MasuTensou(1, 0, 14, 31, 34, 35);
  // Only the first click since the last announcement counts.
  if (F.WarikomiFlg) return;
  F.WarikomiFlg = true;
  F.KoujouWarikomi = u8(F.SenNichi + 1);
}

}  // namespace velmora
