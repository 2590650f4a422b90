// The decision chain: urgent orders first, then the procedures the 大将's tactic type tries in
// its own order, and a last adjustment of the order chosen. Also the computer's choice between
// keeping its course and deciding anew.
#include "field/decisions.h"
#include "field/decisions_reading.h"
#include "field/orders.h"

namespace velmora {

using namespace decisions;

namespace {

// The procedures by their codes in KougekiHyou; any other code tries nothing.
int RunProcedure(int code) {
  switch (code) {
    case 1: return TaikyakuAlgo();
    case 2: return KobuAlgo();
    case 3: return ChinseiAlgo();
    case 4: return TaiouAlgo();
    case 5: return JinnaoshiAlgo();
    case 6: return KyuusokuAlgo();
    case 7: return NadameAlgo();
    case 8: return StandardAlgo();
    default: return 0;
  }
}

// The last two slots of the day: a next-time order would fall to the night, which undoes it.
bool LastSlotsBeforeNight() { return F.YasenPhase == 900 || F.YasenPhase == 950; }

bool DrawsBack(int order) {
  return order == kOrderFallBackReform || order == kOrderFallBackArrows ||
         IsNextTimeOrder(order);
}

}  // namespace

int KougekiAlgo() {
  if (const int urgent = YuusenAlgo(); urgent != 0) return kariSakuKahi(urgent);
  const int t = TacticType();
  int answer = 0;
  for (int k = 1; k <= 8 && answer == 0; ++k) answer = RunProcedure(t == 0 ? 0 : F.KougekiHyou[k][t]);
  return kariSakuKahi(answer);
}

int YuusenAlgo() {
  const int a = SideA(), b = SideB(), last = LastOrder();
  if (F.Chikei[a] == kTerrainBurning) {
    // A commander may lose his head in the flames, but not in the slots just before night.
    if (!LastSlotsBeforeNight() && !Chance(ChiefShogun() + 4, 10)) return kOrderPanic;
    F.IdouSaki[a] = kMoveToAnyOther;
    return Apart() ? kOrderMove : kOrderFallBackMove;
  }
  // A next-time order drew the army back last turn; now it does what it drew back for.
  if (last == kOrderRestNext && Apart()) return kOrderRest;
  if (last == kOrderReformNext) return kOrderReform;
  if (last == kOrderMoveNext) return kOrderMove;
  if (last == kOrderArrowsNext) return kOrderArrows;
  // The enemy draws back: shoot after him while the arrows last, else take the breath.
  if (IsNextTimeOrder(F.Meirei[b])) return F.Yumiya[a] > 0 ? kOrderArrows : kOrderRest;
  return 0;
}

int kariSakuKahi(int order) {
  // An encircled army cannot draw back; it attacks instead.
  if (DrawsBack(order) && F.Meirei[SideB()] == kOrderEncircle)
    return Rng().Between1And(100) > 30 ? kOrderAllOut : kOrderCharge;
  if (IsNextTimeOrder(order) && LastSlotsBeforeNight()) return kOrderAttack;
  if (IsNextTimeOrder(order) && F.KonranSuu[SideA()] > 0) return kOrderCalm;
  return order;
}

bool SeikanAlgo() {
  const int c = F.TekiKun, a = SideA(), b = SideB(), t = TacticType();
  if (F.Chikei[c] == kTerrainBurning) return false;
  // With one steady leading unit left the army must look to itself.
  if (F.KonranSuu[c] > 0 && F.ButaiSuu[c] - F.KonranSuu[c] <= 1) return false;
  if (LastOrder() == kOrderPlan && F.KeiryakuJunbi[c] == 0) return false;
  if (SakusenFuka(c) == 1) return false;
  if (F.Meirei[b] == kOrderEncircle && F.Meirei[a] != kOrderBreakThrough &&
      (t == 2 || t == 4 || t == 6))
    return false;
  if (F.KeiryakuJunbi[c] <= 1) return true;
  // A plan some turns from ready is kept while the formation stands above half.
  return F.JinMax[c] < 2 * F.Jin[c];
}

}  // namespace velmora
