// The candidate lists from which an army's posts are filled, and the computer's random picks.
#include <algorithm>
#include <array>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"
#include "war/raise_army.h"

namespace velmora {
namespace {

int SortKey(int code, int bu) {
  if (code >= 68 && code <= 70) return F.BuShogun[bu];
  if (code == 71) return F.BuGunshi[bu];
  if (code >= 72 && code <= 75) return F.BuBuyuu[bu];
  if (code == 100) {
    const int s = F.BuShogun[bu], b = F.BuBuyuu[bu];
    return 2 * std::max(s, b) + std::min(s, b);
  }
  return 0;
}

}  // namespace

void GaitouKuwae(int status) {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun)) return;
  const bool attacker = kun == F.KouKun;
  for (int p = 1; p <= KunBushoCount(kun); ++p) {
    const int bu = F.KunBusho[p][kun];
    if (F.BuMibun[bu] != status || (attacker && F.BuKyuyou[bu] != 6)) continue;
    if (F.GaitouSuu >= int(F.GaitouBu.size()) - 1) return;
    F.GaitouBu[++F.GaitouSuu] = i16(bu);
  }
}

void SortGaitou(int SortHouhou) {
  // The old selection sort, kept as it was: which of two equal candidates comes first decides
  // whom the random picks below favour.
  auto& g = F.GaitouBu;
  for (int i = 1; i < F.GaitouSuu; ++i) {
    for (int j = i + 1; j <= F.GaitouSuu; ++j) {
      if (SortHouhou == 68 && (F.BuMibun[g[i]] == 1 || F.BuMibun[g[j]] == 1)) continue;
      if (SortKey(SortHouhou, g[i]) < SortKey(SortHouhou, g[j])) std::swap(g[i], g[j]);
    }
  }
}

void GaitouRandom(int n) {
  F.GaitouSentaku = {};
  if (F.GaitouSuu < n) {
    for (int i = 0; i <= std::min(4, int(F.GaitouSuu)); ++i) F.GaitouSentaku[i] = i16(i);
    return;
  }
  // Round and round the list, each candidate not yet taken an even chance, until n are taken;
  // the best placed are met first and so taken more often.
  std::array<bool, 201> taken{};
  int got = 0;
  for (int p = 1; got < n; p = p % F.GaitouSuu + 1) {
    if (taken[p]) continue;
    if (Rng().Between1And(100) > 50) {
      taken[p] = true;
      F.GaitouSentaku[++got] = i16(p);
    }
  }
}

}  // namespace velmora
