#include <array>
#include <cstdint>
#include <utility>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// With abilities of 0..6 each term outweighs everything after it: status first (将帥 6 at the
// top, 武官 2 at the bottom), then strategy, generalship, administration and valour. A lord's key
// is above anything a retainer can reach, so he stays at the head of his own list.
std::int32_t OrderKey(int bu) {
  if (F.BuMibun[bu] == 1) return 50000;
  return F.BuMibun[bu] * 2500 + F.BuGunshi[bu] * 400 + F.BuShogun[bu] * 50 + F.BuSeisai[bu] * 7 +
         F.BuBuyuu[bu];
}

// The game's own exchange order, kept as it is: it is not stable, and generals of equal key come
// out in the order these exchanges leave them, which players see on every list.
template <typename Entry>
void SortByKey(int n, Entry& (*at)(int, int), int owner) {
  std::array<std::int32_t, kKunBushoBound + 1> key{};
  for (int p = 1; p <= n; ++p) key[p] = OrderKey(at(p, owner));
  for (int i = 1; i <= n - 1; ++i) {
    for (int j = i + 1; j <= n; ++j) {
      if (key[i] < key[j]) {
        std::swap(key[i], key[j]);
        std::swap(at(i, owner), at(j, owner));
      }
    }
  }
}

u8& KunBushoAt(int p, int Kun1) { return F.KunBusho[p][Kun1]; }
u8& ZaiyaAt(int p, int To1) { return F.Zaiya[p][To1]; }

}  // namespace

void SortBusho(int Kun1) {
  if (!IsKunshu(Kun1)) return;
  SortByKey(KunBushoCount(Kun1), KunBushoAt, Kun1);
}

void SortZaiya() {
  if (!IsToshi(F.SelTo)) return;
  SortByKey(ZaiyaCount(F.SelTo), ZaiyaAt, F.SelTo);
}

}  // namespace velmora
