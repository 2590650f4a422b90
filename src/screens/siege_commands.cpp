// The attacking player's siege commands: one is chosen and repeated day after day, and a click
// while it repeats asks him again at the start of the next day. A defending player watches.
#include "engine/machine.h"
#include "engine/sound.h"
#include "screens/siege.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr int kFirstCommand = 221;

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
  CommandBar();
  // Only the first click since the last announcement counts.
  if (F.WarikomiFlg) return;
  F.WarikomiFlg = true;
  F.KoujouWarikomi = u8(F.SenNichi + 1);
}

}  // namespace velmora
