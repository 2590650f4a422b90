#include "campaign/generals_life.h"

#include <algorithm>

#include "campaign/discontent.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// After a lord's list changed: his army's strength and the order of his generals.
void RecountLord(int kun) {
  CountShogun(kun, 0);
  CountHeiryoku(kun);
  SortBusho(kun);
}

}  // namespace

bool FumanRidatsu(int phase, int kun, int position, int city) {
  if (!IsKunshu(kun) || position < 2 || position > KunBushoCount(kun)) return false;
  const int b = F.KunBusho[position][kun];
  if (phase == 1) {
    if (F.BuMibun[b] == 3 || F.BuMibun[b] == 5) return true;
    if (F.KunKougekiHei[kun] < 1000) return true;
    F.KunKougekiHei[kun] -= 1000;
    // Trained troops are a part of the whole, and never fewer than none.
    const i32 trained = i32(Trunc(1000.0 * F.KunKunren[kun] / 100));
    F.KunKunrenHei[kun] = std::max(F.KunKunrenHei[kun] - trained, 0);
    ReHei(kun);
    return true;
  }
  if (city != 0) {
    if (!AppendZaiya(F, city, b)) return false;
    F.BuKyuyou[b] = 6;
    F.BuFuman[b] = 0;
  }
  RemoveKunBushoAt(F, kun, position);
  return true;
}

std::vector<PersonnelEvent> FumanMantan() {
  std::vector<PersonnelEvent> events;
  for (int i = 1; i <= kKunLast; ++i) {
    if (F.KunBushoSuu[i] <= 1) continue;
    int c = 2;
    while (c <= KunBushoCount(i)) {
      const int b = F.KunBusho[c][i];
      if (!FumanAtLimit(b)) {
        ++c;
        continue;
      }
      const bool dies = F.BuFumanGen[b] >= 200;
      const int mode = 92 + (i == F.MyKun ? 2 : 0) + (dies ? 1 : 0);
      // The city is drawn before the troops are taken: a full city keeps him with his lord,
      // troops and all, and he tries again next month.
      const int city = dies ? 0 : Rng().Between1And(kToshiLast);
      if (!dies && ZaiyaCount(city) >= kZaiyaBound) {
        ++c;
        continue;
      }
      FumanRidatsu(1, i, c, city);
      FumanRidatsu(0, i, c, city);
      events.push_back({mode, i, b, city});
    }
    RecountLord(i);
  }
  if (!events.empty()) F.GekkanFlg = true;
  return events;
}

int CheckFather(int position, int* father) {
  if (father) *father = 0;
  if (position < 1 || position > std::min<int>(F.KobushoSuu, kKobushoBound)) return 0;
  const int dad = F.BuChichi[F.Kobusho[position]];
  if (dad == 0) return 0;
  for (int k = 1; k <= kKunLast; ++k) {
    if (FindKunBusho(F, k, dad) == 0) continue;
    if (father) *father = dad;
    return k;
  }
  return 0;
}

std::vector<PersonnelEvent> CheckKobusho() {
  std::vector<PersonnelEvent> events;
  int p = 1;
  while (p <= std::min<int>(F.KobushoSuu, kKobushoBound)) {
    const int child = F.Kobusho[p];
    if (F.BuToujou[child] >= F.Nen) {
      ++p;
      continue;
    }
    int father = 0;
    const int k = CheckFather(p, &father);
    // A full list or a full home city keeps him a child another year rather than lose him.
    const bool placed = k != 0 ? AppendKunBusho(F, k, child)
                               : AppendZaiya(F, F.BuShusshin[child], child);
    if (!placed) {
      ++p;
      continue;
    }
    RemoveKobushoAt(F, p);
    if (k == 0) continue;
    SortBusho(k);
    CountShogun(k, 0);
    CountHeiryoku(k);
    if (k == F.MyKun) {
      events.push_back({kModeComingOfAge, k, child, father});
      F.GekkanFlg = true;
    }
  }
  return events;
}

bool ComingOfAgeNamesHimself(int child) { return child == 176 || child == 177; }

std::vector<PersonnelEvent> MonthlyEventRules() {
  F.GekkanFlg = false;
  return F.Tsuki == 1 ? CheckKobusho() : FumanMantan();
}

}  // namespace velmora
