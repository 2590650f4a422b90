/*
 * Start-of-war figures kept in the shared state F: the troops the defending lord sends into the
 * field, a side's morale from one slot general, the leading generals' summed ratings, and the
 * morale, training and fatigue meters of both lords.
 */
#include <algorithm>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/roster_bounds.h"

namespace velmora {

// With JunbiKun attacking, B is CountDoukaHei thousands capped at three times the defender's
// attack pool: B 9000 against a pool of 1000 gives C 3000, under half of B, so (9000/2000)*1000 =
// 4000.
i32 CountShei() {
  const int kou = F.KouKun, shu = F.ShuKun;
  if (F.JunbiKun == kou) {
    const i32 B = CountDoukaHei(kou) * 1000;
    const i32 C = std::min<i32>(B, 3 * F.KunKougekiHei[shu]);
    // A side that could field more than twice what it needs takes only half of what it can.
    return 2 * C < B ? (B / 2000) * 1000 : C;
  }

  const int to = F.SelTo;
  const int d = Rng().Between1And(std::max<int>(F.SeikakuSentou[F.KunSeikaku[shu]], 1)) - 1;
  const i32 V = (10 * F.KunKouManHyouji[shu] + F.KunKouSenHyouji[shu]) * F.KunKunren[shu] * (d + 10);
  // The defender keeps his army home (0, Kahi 0) when this distance is 30; away from his capital
  // also when the field army exceeds three times V and his troops sit below the ceiling, at his
  // capital only when V is 0.
  bool stays = F.ToshiEnkyori[to][F.KunHonkyo[shu]] == 30;
  if (to != F.KunHonkyo[shu]) {
    stays = stays || (V * 3 < F.ShutsuHei[kou] &&
                      F.KunSouHei[shu] < (F.KunKibo[shu] - F.ToshiKibo[to]) * 1000);
  } else {
    stays = stays || V == 0;
  }
  F.ShutsugekiFlg = !stays;
  F.Kahi = stays ? 0 : 1;
  return stays ? 0 : F.KunKougekiHei[shu];
}

void CountShiki(int Kun1, int S_Ichi) {
  if (!IsKunshu(Kun1) || S_Ichi < 0 || S_Ichi > 9) return;
  if (F.SenKeitai == 3 && F.ShikiHikitsugi != 0) {
    F.Shiki[Kun1] = F.ShikiHikitsugi;
    return;
  }
  const int bu = F.ButaiBu[S_Ichi][Kun1];
  F.Shiki[Kun1] = F.BuMibun[bu] == 1 ? 100 : i16(F.BuShogun[bu] * 5 + 65);
}

void CountTandB(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  auto slot = [Kun1](int s) { return F.ButaiBu[s][Kun1]; };
  F.ButaiShogun[Kun1] =
      i16(2 * F.BuShogun[slot(1)] + F.BuShogun[slot(3)] + F.BuShogun[slot(4)]);
  int valour = 0;
  for (int s = 5; s <= 8; ++s) valour += F.BuBuyuu[slot(s)];
  F.ButaiBuyuu[Kun1] = i16(valour);
}

void HensuuHosei(std::string_view Moji) {
  auto meter = [](i16 value) { return value == 0 ? i16(0) : i16(value / 20 + 1); };
  for (int kun : {int(F.KouKun), int(F.ShuKun)}) {
    if (Moji == "shiki") F.ShikiMeter[kun] = meter(F.Shiki[kun]);
    else if (Moji == "kunren") F.KunrenMeter[kun] = meter(F.Kunren[kun]);
    else if (Moji == "hirou") F.HirouMeter[kun] = meter(F.Hirou[kun]);
  }
}

}  // namespace velmora
