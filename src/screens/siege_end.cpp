// After the siege's last click: a city that surrendered changes hands with its castle lord, a
// decided siege goes on to the prisoners and the aftermath, and a relief army that has arrived
// turns the siege into a field battle.
#include "field/field_setup.h"
#include "screens/field_battle.h"
#include "screens/siege.h"
#include "screens/war_aftermath.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/modes.h"
#include "war/war_results.h"

namespace velmora {
namespace {

constexpr int kCastleLord = 9;

// The castle lord goes over to the attacker with his city. A roster already full turns him
// away: he stays in his slot and goes home with the others.
void CastleLordJoins() {
  const int lord = F.ButaiBu[kCastleLord][F.ShuKun];
  if (lord == 0 || !AppendKunBusho(F, F.KouKun, lord)) return;
  F.BuFuman[lord] = 0;
  F.ButaiBu[kCastleLord][F.ShuKun] = 0;
}

void ToTheAftermath() {
  ArmiesHome();
  ToThePrisoners();
}

// The garrison goes back inside and the relief army takes the field, with the garrison's
// morale kept for a siege that may follow.
void ReliefTakesTheField() {
  const int shu = F.ShuKun;
  F.KoujouComMae = 0;
  F.GoryuuFlg = true;
  F.SenKeitai = 2;
  F.RoujouHei[shu] = F.ShutsuHei[shu];
  F.ShutsuHei[shu] = F.GoryuuHei[shu];
  F.GoryuuHei[shu] = 0;
  F.ShikiHikitsugi = F.Shiki[shu];
  ReWarHensuu();
  StartFieldBattle();
}

}  // namespace

void KoujouHaisenShori() {
  F.WarikomiFlg = false;
  switch (F.SenShuuryou) {
    case kSurrendered:
      F.SenKekka = u8(F.KouKun == F.MyKun ? F.SenKeitai + 30 : F.SenKeitai);
      CastleLordJoins();
      Won_Or_Lost();
      FlgHenkou();
      F.SingenJun = 0;
      ToTheAftermath();
      break;
    case kDecided: ToTheAftermath(); break;
    case kReliefArrived: ReliefTakesTheField(); break;
    default: break;
  }
}

}  // namespace velmora
