#include "campaign/rival_policies.h"

#include <algorithm>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

enum Policy { kTouchi = 1, kChouhei = 2, kJouheki = 3, kKunren = 4 };
constexpr int kOff = 0, kHigh = 3;

int Type(int kun) {
  const int t = F.KunSeikaku[kun];
  return t >= 1 && t <= 5 ? t : 0;
}

// A policy that is on goes high while its figure is at half or less, and off once it is full.
void Steer(int kun, Policy p, long long percent, bool affordable) {
  auto& level = F.KunNaisei[p][kun];
  if (level == kOff) return;
  if (percent >= 0 && percent <= 50 && affordable) level = kHigh;
  if (percent == 100) level = kOff;
}

}  // namespace

long long SpareGold(int kun) {
  return (long long)F.KunKane[kun] - (F.KunNaiseiHi[kun] + (long long)F.KunSouHeiK[kun] * 100);
}

void TakokuNaisei() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return;
  const int pattern = F.SeikakuNaisei[Rng().Between1And(10)][Type(L)];
  for (int p = 1; p <= 4; ++p)
    F.KunNaisei[p][L] = pattern >= 1 && pattern <= 8 ? F.NaiseiPattern[pattern][p] : kOff;
  const bool affordable = (long long)F.KunKane[L] >= 1500LL * F.KunToshiSuu[L];

  Steer(L, kTouchi, F.KunSihai[L], affordable);
  // A lord without a troop ceiling has no room to conscript into.
  const long long filled =
      F.KunHeiMax[L] > 0 ? Trunc(double(F.KunSouHei[L]) / F.KunHeiMax[L] * 100) : 100;
  Steer(L, kChouhei, filled, affordable);
  if (F.KunNaisei[kJouheki][L] != kOff) {
    bool worthBuilding = false;
    for (int c = 1; c <= kToshiLast; ++c)
      if (F.ToshiKun[c] == L && F.ToshiJouhekiMax[c] - F.ToshiJouheki[c] > 50) worthBuilding = true;
    if (!worthBuilding) F.KunNaisei[kJouheki][L] = kOff;
    for (int c = 1; c <= kToshiLast; ++c)
      if (F.ToshiKun[c] == L && 2 * F.ToshiJouheki[c] < F.ToshiJouhekiMax[c] && affordable)
        F.KunNaisei[kJouheki][L] = kHigh;
  }
  Steer(L, kKunren, F.KunKunren[L], affordable);

  CountData(L);
  // He never commits to policies that would leave him no more than 100 gold after the pay.
  if (SpareGold(L) <= 100) {
    for (int p = 1; p <= 4; ++p) F.KunNaisei[p][L] = kOff;
    F.KunNaiseiHi[L] = 0;
  }
}

void TakokuHei() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return;
  const int type = Type(L);
  const long long total = F.KunSouHei[L], cities = F.KunToshiSuu[L];
  long long defence = total * F.SeikakuHei[type] / 10 / 1000 * 1000;
  // A thousand to guard each city, as long as he has more than that in all.
  if (defence < cities * 1000 && cities < F.KunSouHeiK[L]) defence = cities * 1000;
  const long long ceiling = cities * (type == 1 || type == 3 ? 1000 : 2000);
  defence = std::min(defence, ceiling);
  F.KunShubiHei[L] = i32(defence);
  F.KunKougekiHei[L] = i32(total - defence);
  ReHei(L);
  CountHeiryoku(L);
}

}  // namespace velmora
