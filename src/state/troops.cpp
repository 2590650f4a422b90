#include <algorithm>
#include <cstdint>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// Steps shared by ReHei and ReSHei: the attack troops march in whole thousands, so what lies
// below a thousand joins the garrison; then the digits the panels show.
void SplitPools(int Kun1) {
  std::int32_t& a = F.KunKougekiHei[Kun1];
  std::int32_t& d = F.KunShubiHei[Kun1];
  F.KunKouManHyouji[Kun1] = a / 10000;
  F.KunKouSenHyouji[Kun1] = (a % 10000) / 1000;
  const std::int32_t rest = a % 1000;
  a -= rest;
  d += rest;

  F.KunShuManHyouji[Kun1] = d / 10000;
  F.KunShuSenHyouji[Kun1] = (d % 10000) / 1000;
  F.KunShubiHasuu[Kun1] =
      i16(d - (10000 * F.KunShuManHyouji[Kun1] + 1000 * F.KunShuSenHyouji[Kun1]));
}

}  // namespace

void ReHei(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  SplitPools(Kun1);
  const std::int32_t a = F.KunKougekiHei[Kun1];
  const std::int32_t d = F.KunShubiHei[Kun1];

  F.KunSouHei[Kun1] = a + d;
  F.KunSouHeiK[Kun1] = F.KunSouHei[Kun1] / 1000;
  F.KunKunrenMax[Kun1] = F.KunSouHei[Kun1];

  // Worked in whole numbers so that 29 trained of 100 is 29 %, not the 28 a fraction would give.
  F.KunKunren[Kun1] =
      F.KunSouHei[Kun1] != 0
          ? std::int32_t(std::int64_t(F.KunKunrenHei[Kun1]) * 100 / F.KunKunrenMax[Kun1])
          : 0;

  F.KunHeiMax[Kun1] = std::int32_t(std::min<std::int64_t>(std::int64_t(F.KunKibo[Kun1]) * 1000, 99000));
  F.KunHeiMaxK[Kun1] = F.KunHeiMax[Kun1] / 1000;

  // A lord left without a city (just beaten, before his end is settled) has no garrison per
  // city rather than a division by zero.
  const std::int32_t toshiSuu = F.KunToshiSuu[Kun1];
  F.KunToshiHei[Kun1] = toshiSuu != 0 ? i16(d / toshiSuu / 1000) : i16(0);
}

void ReSHei() {
  if (!IsKunshu(F.MyKun)) return;
  SplitPools(F.MyKun);
}

void CountHeiryoku(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  F.KunHeiryoku[Kun1] =
      F.KunKunren[Kun1] * (10 * F.KunKouManHyouji[Kun1] + F.KunKouSenHyouji[Kun1]);
}

int CountDoukaHei(int Kun1) {
  if (!IsKunshu(Kun1)) return 0;
  // What is left after this month's policies, the soldiers' pay and the retainers' stipends.
  const std::int64_t upkeep = std::int64_t(F.KunNaiseiHi[Kun1]) +
                              std::int64_t(F.KunSouHei[Kun1] / 1000) * 100 +
                              (std::int64_t(F.KunBushoSuu[Kun1]) * 10 - 10);
  const std::int64_t spare = std::max<std::int64_t>(F.KunKane[Kun1] - upkeep, 0);
  const std::int64_t units = 10 * std::int64_t(F.KunKouManHyouji[Kun1]) + F.KunKouSenHyouji[Kun1];
  // Each marching unit costs 100 gold, so the test is on the units themselves: comparing the sum
  // of the two digits let 25 units through on gold for 10.
  if (units * 100 > spare) return int(spare / 100);
  return int(units);
}

}  // namespace velmora
