#include <array>
#include <utility>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kRested = 6;

bool Counts(int bu, int HPKouryo) { return HPKouryo != 1 || F.BuKyuyou[bu] == kRested; }

}  // namespace

int CountShogun(int Kun1, int HPKouryo) {
  if (!IsKunshu(Kun1)) return 0;
  const int n = KunBushoCount(Kun1);

  // Positions past the list stay 0, so a small household reads its missing leaders as 0.
  std::array<int, kKunBushoBound + 2> v{};
  for (int i = 1; i <= n; ++i) {
    const int bu = F.KunBusho[i][Kun1];
    v[i] = F.BuShogun[bu] > 0 && Counts(bu, HPKouryo) ? F.BuShogun[bu] : 0;
  }
  if (n > 3) {
    for (int i = 2; i <= n - 1; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        if (v[i] < v[j]) std::swap(v[i], v[j]);
      }
    }
  }

  // The lord leads the centre himself and counts double; when he is too tired to march, the
  // three best of his generals lead instead.
  const int lord = F.KunBusho[1][Kun1];
  const int strength = Counts(lord, HPKouryo) ? 2 * F.BuShogun[lord] + v[2] + v[3]
                                              : v[2] + v[3] + v[4];
  F.KunShogunRyoku[Kun1] = i16(strength);
  return strength;
}

bool ShogunCheck() {
  const int a = CountShogun(F.NowKun, 0);
  const int b = CountShogun(F.NowKun, 1);
  // The rested generals must give at least 40 % of the full strength before a war is worth it.
  return 5 * b >= 2 * a;
}

int ShogunSuu(int Kun1, int HPKouryo) {
  if (!IsKunshu(Kun1)) return 0;
  int count = 0;
  const int n = KunBushoCount(Kun1);
  for (int p = 1; p <= n; ++p) {
    const int bu = F.KunBusho[p][Kun1];
    const bool leader = F.BuMibun[bu] == 4 || F.BuMibun[bu] == 6;
    if (leader && Counts(bu, HPKouryo)) ++count;
  }
  return count;
}

}  // namespace velmora
