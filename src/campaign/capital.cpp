#include "campaign/capital.h"

#include <algorithm>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kOutOfReach = 30;

// Of the lord's cities that `counts`, the one with the least D; ties go to the larger city, then
// the lower number. The capital's own D is left in capitalD.
template <typename Counts, typename Distance>
int Nearest(int k, Counts counts, Distance D, long long& capitalD) {
  int best = 0;
  long long bestD = 0;
  for (int x = 1; x <= kToshiLast; ++x) {
    if (F.ToshiKun[x] != k || !counts(x)) continue;
    const long long d = D(x);
    if (x == F.KunHonkyo[k]) capitalD = d;
    if (best == 0 || d < bestD || (d == bestD && F.ToshiKibo[x] > F.ToshiKibo[best])) {
      best = x;
      bestD = d;
    }
  }
  return bestD < capitalD ? best : 0;
}

// The city a computer lord moves his capital to, 0 for none.
int NewCapital(int k) {
  const int h = F.KunHonkyo[k];
  if (!IsToshi(h) || F.KunKane[k] < 2000 || F.KunMokuhyouKotei[k] == 1) return 0;
  const int C = F.KunToshiSuu[k];
  if (C <= 1) return 0;
  if (C == 2) {
    int other = 0;
    for (int c = 1; c <= kToshiLast && other == 0; ++c)
      if (F.ToshiKun[c] == k && c != h) other = c;
    return other != 0 && F.ToshiKibo[other] > F.ToshiKibo[h] ? other : 0;
  }
  long long capitalD = 0;
  if (C <= 15) {
    // The middle of the land he can reach from his capital, by the fixed distances.
    const auto joined = [&](int x) { return x == h || F.ToshiEnkyori[x][h] != kOutOfReach; };
    const auto sum = [&](int x) {
      long long d = 0;
      for (int y = 1; y <= kToshiLast; ++y)
        if (F.ToshiKun[y] == k && joined(y)) d += F.ToshiKyoriHyou[y][x];
      return d;
    };
    return Nearest(k, joined, sum, capitalD);
  }
  // A lord who holds most of the land moves towards the player.
  const int P = IsKunshu(F.MyKun) ? F.KunHonkyo[F.MyKun] : 0;
  if (!IsToshi(P)) return 0;
  return Nearest(
      k, [](int) { return true; }, [&](int x) { return (long long)F.ToshiKyori[x][P]; },
      capitalD);
}

}  // namespace

void SentoShori(int phase) {
  if (phase == 0) {
    F.SelTo = u8(IsKunshu(F.NowKun) ? NewCapital(F.NowKun) : 0);
    return;
  }
  const int k = F.NowKun, city = F.SelTo;
  if (phase != 1 || !IsKunshu(k) || !IsToshi(city)) return;
  const int old = F.KunHonkyo[k];
  F.KunHonkyo[k] = u8(city);
  F.KunSihai[k] = i16(F.KunSihai[k] * 8 / 10);
  CountData(k);
  CountKyori(k);
  CountEnkyori(k);
  ResetKyori(old);
  if (k != F.MyKun) F.KunKane[k] -= 1000;
}

}  // namespace velmora
