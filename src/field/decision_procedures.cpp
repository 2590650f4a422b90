// The commanders' simple decisions: give up a lost war, rally, calm the confused, rest, and hold
// back units that rushed ahead. Each answers its order only when the army needs it, and a better
// leader (BuShogun) sees the need sooner.
#include <cstdint>

#include "field/decisions.h"
#include "field/decisions_reading.h"

namespace velmora {

using namespace decisions;

int TaikyakuAlgo() {
  const int a = SideA(), me = F.MyKun;
  // The player leaves the field by his own command; only his opponent's commander gives up.
  if (a != F.TekiKun || a == me) return 0;
  const bool outnumbered = std::int64_t(F.ShutsuHei[me]) >= 3 * std::int64_t(F.ShutsuHei[a]);
  const bool bledAsMuch = F.HigaiKei[a] >= F.HigaiKei[me];
  // Only with another city to fall back on.
  if (outnumbered && bledAsMuch && F.SenTurn > 8 && F.KunToshiSuu[a] > 1) return kOrderRetreat;
  return 0;
}

int KobuAlgo() {
  const int s = ChiefShogun();
  if (LastOrder() == kOrderRally || F.Shiki[SideA()] > s * 5 + 20) return 0;
  return Chance(s + 4, 15) ? kOrderRally : 0;
}

int ChinseiAlgo() {
  if (LastOrder() == kOrderCalm || F.KonranSuu[SideA()] <= 0) return 0;
  return Chance(ChiefShogun() + 4, 10) ? kOrderCalm : 0;
}

int KyuusokuAlgo() {
  const int a = SideA(), last = LastOrder(), s = ChiefShogun();
  if (last == kOrderRest) return 0;
  if (last == kOrderRestNext && Apart()) return kOrderRest;
  const int fatigue = F.Hirou[a];
  if (fatigue < 10) return 0;
  // The bound shrinks as fatigue grows: at 10 it is 81 + BuShogun, at 90 only 1 + BuShogun, so
  // a worn-out army nearly always rests.
  const int bound = int(RoundHalfEven((100.0 - fatigue) * (100.0 - fatigue) / 100.0 + s));
  if (!Chance(s, bound)) return 0;
  return Apart() ? kOrderRest : kOrderRestNext;
}

int NadameAlgo() {
  const int a = SideA();
  if (LastOrder() == kOrderHoldBack) return 0;
  // Units out ahead are only in danger from an enemy with a strategist to exploit them.
  if (SlotGeneral(4, SideB()) == 0) return 0;
  if (F.TosshutsuSuu[a] <= 0 || F.TosshutsuSuu[a] == F.ButaiSuu[a]) return 0;
  return Chance(ChiefShogun() + 4, 20) ? kOrderHoldBack : 0;
}

}  // namespace velmora
