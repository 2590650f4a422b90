#include "siege/siege_phases.h"

#include "field/battle_end.h"
#include "siege/siege_actions.h"
#include "siege/siege_captures.h"
#include "siege/siege_decisions.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"
#include "war/prisoners.h"
#include "war/war_results.h"

namespace velmora {
namespace {

// The war has thirty days: on the 31st the siege ends before anything is done that day.
constexpr int kTimeUpDay = 31;

}  // namespace

// Each case either moves on and stops (the tick does the new phase's work and comes back), or
// moves on and goes round again at once. Phases with nothing to decide (99, the player is asked;
// 226, the end) are left as they are.
void NextKT() {
  auto& phase = F.KoujouPhase;
  for (;;) {
    switch (phase) {
      case 0: phase = 1; return;
      case 1: phase = 2; return;
      case 2:
        if (PlayerAttacks()) {
          phase = 99;
          return;
        }
        phase = 10;
        break;
      case 151:
        if (F.SenNichi >= kTimeUpDay) {
          F.SenKekka = u8(Jikangire());
          phase = 200;
        } else {
          phase = 160;
        }
        break;
      case 160:
        // The relief army is at the walls the day after its arrival day.
        if (!F.GoryuuFlg && F.SenKyori[F.ShuKun] < F.SenNichi) {
          phase = 161;
          return;
        }
        phase = 4;
        break;
      case 4:
        if (F.KoujouWarikomi == F.SenNichi) {
          phase = 99;
          return;
        }
        phase = 5;
        break;
      case 5:
        if (PlayerAttacks()) {
          // The player's command repeats day after day, unannounced; a call to surrender is
          // made once, and then he is asked again.
          F.KoujouComMae = F.KoujouCom;
          phase = i16(F.KoujouCom != kSiegeSurrender ? F.KoujouCom + 110 : 99);
          return;
        }
        if (F.NokoriNichi == 20 || F.NokoriNichi <= 10) F.KoujouSaiKettei = 1;
        if (F.KoujouCom == kSiegeSurrender) F.KoujouSaiKettei = 1;
        F.KoujouComMae = F.KoujouCom;
        phase = 10;
        break;
      case 10:
        if (KoujouTaikyakuAlgo()) {
          F.KoujouCom = kSiegeRetreat;
          phase = 100;
        } else {
          phase = 11;
        }
        break;
      case 11:
        F.KoujouCom = KoujouAlgo();
        phase = 100;
        break;
      case 100:
        if (F.KoujouCom >= kSiegeForce && F.KoujouCom <= kSiegeStarve) {
          // Only a change of command is announced.
          phase = i16(F.KoujouCom + (F.KoujouCom == F.KoujouComMae ? 110 : 100));
          return;
        }
        if (F.KoujouCom == kSiegeSurrender) {
          phase = 104;
          return;
        }
        if (F.KoujouCom != kSiegeRetreat) return;
        F.SenKekka = u8(F.SenKeitai + (PlayerAttacks() ? 20 : 10));
        phase = 200;
        break;
      case 101: case 102: case 103: phase += 10; return;
      case 104:
        F.KankokuZumi = u8(F.SenKeitai);
        phase = KoufukuKankoku() ? 105 : 106;
        return;
      case 105: phase = 107; return;
      case 106: phase = 170; break;
      case 107: phase = 226; return;
      case 111: case 112: case 113:
        // The speech mode of the announcement is over: the siege goes back to its commands.
        F.GameMode = kModeSiegeOrders;
        phase = 150;
        break;
      case 150:
        F.SenKekka = u8(ZenmetsuCheck());
        phase = F.SenKekka != 0 ? 200 : 170;
        break;
      case 170:
        ++F.SenTurn;
        ++F.SenNichi;
        --F.NokoriNichi;
        phase = 151;
        return;
      case 161: phase = 162; return;
      case 162: phase = 163; return;
      case 163: phase = 226; return;
      case 200:
        Won_Or_Lost();
        FlgHenkou();
        F.SingenJun = 0;
        phase = 201;
        return;
      case 201: phase = 225; return;
      case 225:
        // An attacker beaten at the walls leaves nobody behind to be taken.
        if (F.HaibokuKun != F.ShuKun) {
          phase = 226;
          return;
        }
        phase = F.ShouriKun == F.MyKun ? 202 : 203;
        break;
      case 202:
        // The player takes them all at once; a computer lord one by one, each with his line.
        if (KoujouHokakuIkkatsu()) {
          DeleteHoryo();
          phase = 210;
        } else {
          phase = 226;
        }
        return;
      case 203:
        if (KoujouHokakuBara("joushu")) return;
        F.SingenJun = 0;
        phase = 204;
        break;
      case 204:
        if (KoujouHokakuBara("naisei")) return;
        F.SingenJun = 0;
        DeleteHoryo();
        phase = 205;
        break;
      case 205:
        if (!KoujouHokakuBara("kikan")) phase = 226;
        return;
      case 210: phase = 226; return;
      default: return;
    }
  }
}

}  // namespace velmora
