#include "siege/siege_decisions.h"

#include "siege/siege_actions.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

int Slot(int s, int kun) { return F.ButaiBu[s][kun]; }

// The attacking commander's battle tactic: the higher, the more he insists on an assault.
int Tactic() {
  const int bu = Slot(1, F.KouKun);
  return IsBusho(bu) ? F.BuSenpou[bu] : 0;
}

// A call to surrender would be wasted: the castle lord is a lord himself, one was already made,
// the commander is too eager for battle (tactic above x), or the garrison's spirit is unbroken.
bool SurrenderPointless(int x) {
  const int joushu = Slot(9, F.ShuKun);
  return (IsBusho(joushu) && F.BuMibun[joushu] == 1) || F.KankokuZumi != 0 || Tactic() > x ||
         F.Shiki[F.ShuKun] > 20;
}

}  // namespace

u8 KoujouAlgo() {
  const i32 a = CountKJAt();
  if (F.KoujouHoushin == 0)
    F.KoujouHoushin = F.ShutsuHei[F.ShuKun] < i32(F.ToshiJouheki[F.SelTo]) * 3 ? 1 : 2;
  if (F.KoujouSaiKettei == 0) return F.KoujouComMae;
  F.KoujouSaiKettei = 0;
  const int d = F.NokoriNichi;
  i32 threshold = 0;
  if (d >= 21 && d <= 31) {
    threshold = a * 30;
  } else if (d >= 11 && d <= 20) {
    if (!SurrenderPointless(3)) return 4;
    threshold = a * 20;
  } else if (d >= 0 && d <= 10) {
    return SurrenderPointless(4) ? F.KoujouHoushin : 4;
  } else {
    return 0;
  }
  // Too few men for an assault on this city: starve it out instead, unless the commander will
  // not wait.
  if (Tactic() > 4 || F.ShutsuHei[F.KouKun] >= threshold) return F.KoujouHoushin;
  return 3;
}

bool KoujouTaikyakuAlgo() {
  const i32 left = F.ShutsuHei[F.TekiKun];
  return F.SishaKei[F.KouKun] > 0 && F.SenTurn > 3 && left <= 3000 &&
         left < i32(CountKJAt()) * F.NokoriNichi;
}

bool KoufukuKankoku() {
  const int shu = F.ShuKun;
  const int joushu = Slot(9, shu);
  if (!IsBusho(joushu)) return false;
  // The lord's own seat is never given up, nor a city whose garrison still has heart.
  if (F.SelTo == F.KunHonkyo[shu] || F.Shiki[shu] > 50) return false;
  i32 v = F.BuFuman[joushu] - F.Shiki[shu] + (F.SenKeitai == 1 ? 25 : 50);
  // With no relief to come, a broken garrison weighs the odds in thousands of men.
  if (F.SenKeitai == 3 && F.Shiki[shu] == 0) {
    const double odds = double(F.ShutsuHei[F.KouKun]) - double(F.ShutsuHei[shu]) * 10;
    v += i32(RoundHalfEven(odds / 1000));
  }
  if (v < 0) return false;
  const int cap = F.BuFumanGen[joushu];
  const int drawn = Rng().Between1And(cap);
  // A lord with no room for discontent is always at the end of his patience.
  return cap <= 0 || v >= drawn;
}

}  // namespace velmora
