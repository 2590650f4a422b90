/*
 * Handles the generals' rest and the turn's search for talent. Kyukei raises each general's rest
 * level toward 6. JinzaiHakkutsu rolls for a find and records a city and a position in SelTo and
 * SelBu. Touyou and DeclineFoundGeneral then move the free general at such a city and position
 * either to the lord's list or to the waiting list.
 */
#include "campaign/personnel.h"

#include <vector>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora {

void Kyukei(int kun) {
  if (!IsKunshu(kun)) return;
  for (int i = 1; i <= KunBushoCount(kun); ++i) {
    const int b = F.KunBusho[i][kun];
    if (F.BuKyuyou[b] < 6) ++F.BuKyuyou[b];
  }
}

int JinzaiHakkutsu(int freeGeneralsFlag) {
  const int L = F.NowKun;
  if (freeGeneralsFlag != -1 || !IsKunshu(L)) return kModeNobodyLeftToFind;
  // Virtue 5 gives a threshold of 54, and fame 60 gives a range of 70, so the roll finds someone
  // on 1..54 of 70. Fame 100 narrows the range to 50, so any virtue of 5 or more always finds.
  const int threshold = F.BuJintoku[F.KunBu[L]] * 6 + 24;
  const int range = int(RoundHalfEven(100 - F.KunMeisei[L] / 2.0));
  if (Rng().Between1And(range) > threshold) return kModeSearchNotFound;
  std::vector<int> cities;
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] == L && F.ZaiyaSuu[c] > 0) cities.push_back(c);
  if (cities.empty()) return kModeNobodyLeftToFind;
  const int city = cities[std::size_t(Rng().Between1And(int(cities.size())) - 1)];
  F.SelTo = u8(city);
  F.SelBu = u8(Rng().Between1And(ZaiyaCount(city)));
  return kModeGeneralFound;
}

bool Touyou(int city, int position) {
  const int L = F.NowKun;
  if (!IsKunshu(L) || !IsToshi(city) || position < 1 || position > ZaiyaCount(city))
    return false;
  const int b = F.Zaiya[position][city];
  // A full list keeps him free where he is, rather than losing him between the two lists.
  if (!AppendKunBusho(F, L, b)) return false;
  RemoveZaiyaAt(F, city, position);
  return true;
}

bool DeclineFoundGeneral(int city, int position) {
  if (!IsToshi(city) || position < 1 || position > ZaiyaCount(city))
    return false;
  const int b = F.Zaiya[position][city];
  // If the waiting list is full, the call returns false and the general stays free in the city.
  if (!AppendTaiki(F, b)) return false;
  RemoveZaiyaAt(F, city, position);
  // Setting next year means TaikiToZaiya frees him again once Nen reaches it.
  F.BuToujou[b] = i16(F.Nen + 1);
  return true;
}

}  // namespace velmora
