#include "campaign/free_generals.h"

#include <algorithm>
#include <vector>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The city's neighbours, in the order of its entries (one to four of them).
std::vector<int> Neighbours(int city) {
  std::vector<int> found;
  for (int slot = 0; slot <= 3; ++slot)
    if (IsToshi(F.ToshiRinsetsu[slot][city])) found.push_back(F.ToshiRinsetsu[slot][city]);
  return found;
}

}  // namespace

void ZaiyaIdou() {
  F.BuIdouZumi.fill(0);
  for (int city = 1; city <= kToshiLast; ++city) {
    int j = 1;
    while (j <= ZaiyaCount(city)) {
      const int b = F.Zaiya[j][city];
      if (F.BuIdouZumi[b] == 0 && Rng().Between1And(100) <= 5) {
        const std::vector<int> next = Neighbours(city);
        if (!next.empty()) {
          const int to = next[std::size_t(Rng().Between1And(int(next.size())) - 1)];
          // A full city turns him back: he stays where he is rather than be lost.
          if (AppendZaiya(F, to, b)) {
            F.BuIdouZumi[b] = 1;
            RemoveZaiyaAt(F, city, j);
            continue;  // the last free general of the city now stands at j
          }
        }
      }
      ++j;
    }
  }
}

void TaikiToZaiya() {
  int p = 1;
  while (p <= std::min<int>(F.TaikiSuu, kTaikiBound)) {
    const int b = F.Taiki[p];
    // A home city that is full (or no city) keeps him waiting another month.
    if (F.BuToujou[b] <= F.Nen && AppendZaiya(F, F.BuShusshin[b], b)) {
      RemoveTaikiAt(F, p);
      continue;
    }
    ++p;
  }
}

void FreeGeneralsMonthClose() {
  ZaiyaIdou();
  TaikiToZaiya();
}

void Hourou(int kun) {
  if (!IsKunshu(kun)) return;
  // Whoever is not sent away (the lord himself, and anyone the full waiting list turns back)
  // is what remains of the list, in its order.
  std::vector<int> kept;
  bool turnedBack = false;
  for (int i = 1; i <= KunBushoCount(kun); ++i) {
    const int b = F.KunBusho[i][kun];
    if (F.BuMibun[b] == 1 || !AppendTaiki(F, b)) {
      turnedBack = turnedBack || F.BuMibun[b] != 1;
      kept.push_back(b);
      continue;
    }
    F.BuFuman[b] = 0;
    F.BuKyuyou[b] = 6;
    F.BuToujou[b] = i16(F.Nen + 1);
  }
  for (int i = 1; i <= kKunBushoBound; ++i) F.KunBusho[i][kun] = 0;
  F.KunBushoSuu[kun] = 0;
  if (!turnedBack) return;
  for (int b : kept) AppendKunBusho(F, kun, b);
}

}  // namespace velmora
