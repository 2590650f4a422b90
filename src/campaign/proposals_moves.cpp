// What the proposals' handlers share: the even draw among candidates, the lists of lords and
// generals they choose from, and the moves of a general between lists.
#include <algorithm>

#include "campaign/proposals_handlers.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora::singen {

int Uniform(const std::vector<int>& candidates) {
  if (candidates.empty()) return 0;
  return candidates[std::size_t(Rng().Between1And(int(candidates.size())) - 1)];
}

bool InGame(int kun) { return IsKunshu(kun) && F.KunSeizon[kun] == 1 && F.KunBushoSuu[kun] != 0; }

int Might(int bu) { return std::max(F.BuBuyuu[bu], F.BuShogun[bu]); }

void NotPossible() { F.Kahi = 0; }

std::vector<int> LordsWithGenerals(int L) {
  std::vector<int> lords;
  for (int k = 1; k <= kKunLast; ++k)
    if (k != L && InGame(k) && KunBushoCount(k) > 1) lords.push_back(k);
  return lords;
}

std::vector<int> GeneralsOf(int kun) {
  std::vector<int> generals;
  for (int i = 2; IsKunshu(kun) && i <= KunBushoCount(kun); ++i)
    generals.push_back(F.KunBusho[i][kun]);
  return generals;
}

bool JoinFromLord(int L, int from, int bu) {
  if (!IsKunshu(L) || from == L) return false;
  const int position = FindKunBusho(F, from, bu);
  // A lord never leaves his own list; and a full list keeps the general where he serves.
  if (position < 2 || !AppendKunBusho(F, L, bu)) return false;
  RemoveKunBushoAt(F, from, position);
  RecountRoster(L);
  RecountRoster(from);
  return true;
}

bool JoinFromZaiya(int L, int city, int bu) {
  const int position = FindZaiya(F, city, bu);
  if (!IsKunshu(L) || position == 0 || !AppendKunBusho(F, L, bu)) return false;
  RemoveZaiyaAt(F, city, position);
  RecountRoster(L);
  return true;
}

bool GoFree(int from, int bu, int city) {
  const int position = FindKunBusho(F, from, bu);
  if (position < 2 || !AppendZaiya(F, city, bu)) return false;
  RemoveKunBushoAt(F, from, position);
  return true;
}

void RecountRoster(int kun) {
  if (!IsKunshu(kun)) return;
  SortBusho(kun);
  CountData(kun);
  CountShogun(kun, 0);
  CountHeiryoku(kun);
}

void RecountTroops(int kun) {
  if (!IsKunshu(kun)) return;
  // Troops lost take trained troops by the lord's whole training percentage, which can fall a
  // few short of the troops lost: never more trained troops than troops.
  F.KunKunrenHei[kun] =
      std::min(F.KunKunrenHei[kun], F.KunKougekiHei[kun] + F.KunShubiHei[kun]);
  ReHei(kun);
  CountHeiryoku(kun);
}

void KesshitaiLoss(int L) {
  F.KunKougekiHei[L] -= 1000;
  // The volunteers take their share of the drilled men, and never more than there are.
  F.KunKunrenHei[L] = std::max(F.KunKunrenHei[L] - 10 * F.KunKunren[L], 0);
  RecountTroops(L);
}

}  // namespace velmora::singen
