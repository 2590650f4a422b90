#include <algorithm>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kUnreachable = 30;

// The cheapest of the 64 walks of up to three steps from the capital H to city c, each walk
// choosing one neighbour slot per step. An army may pass only through its own lord's cities:
// a step onto a foreign city (or an empty slot) that is not c itself ends the walk at 30.
int RouteCost(int Kun1, int H, int c) {
  int best = kUnreachable;
  for (int r = 0; r <= 63; ++r) {
    const int slots[3] = {r / 16, (r % 16) / 4, r % 4};
    int f = H;
    int cost = 0;
    int routeCost = kUnreachable;
    for (int slot : slots) {
      const int n = F.ToshiRinsetsu[slot][f];
      if (n == c) {
        routeCost = cost;
        break;
      }
      if (!IsToshi(n) || F.ToshiKun[n] != Kun1) break;
      f = n;
      cost += 10;
    }
    best = std::min(best, routeCost);
  }
  return best;
}

int Capital(int Kun1) { return IsToshi(F.KunHonkyo[Kun1]) ? F.KunHonkyo[Kun1] : 0; }

}  // namespace

void CountKyori(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  const int H = Capital(Kun1);
  for (int c = 1; c <= kToshiLast; ++c) {
    const bool own = F.ToshiKun[c] == Kun1;
    F.ToshiKyori[c][H] = i16(own ? kUnreachable : RouteCost(Kun1, H, c));
  }
}

void CountEnkyori(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  const int H = Capital(Kun1);
  for (int c = 1; c <= kToshiLast; ++c) {
    const bool own = F.ToshiKun[c] == Kun1;
    int distance = kUnreachable;
    if (own) distance = c == H ? 0 : RouteCost(Kun1, H, c);
    F.ToshiEnkyori[c][H] = i16(distance);
  }
}

void ResetKyori(int To1) {
  if (To1 < 0 || To1 > kToshiLast) return;
  for (int c = 1; c <= kToshiLast; ++c) {
    F.ToshiKyori[c][To1] = kUnreachable;
    F.ToshiEnkyori[c][To1] = kUnreachable;
  }
}

}  // namespace velmora
