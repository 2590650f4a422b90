/*
 * Changes generals' discontent only through AddFuman, which holds it between 0 and the limit. The
 * callers are the monthly rise, the start of a war and an answered proposal. TouyouSeihi reads the
 * same figures to decide whether a captive serves.
 */
#include "campaign/discontent.h"

#include <algorithm>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// 文官 and 軍師 are moved most by what becomes of their advice.
bool IsAdviser(int bu) { return F.BuMibun[bu] == 3 || F.BuMibun[bu] == 5; }

}  // namespace

bool FumanAtLimit(int bu) {
  return IsBusho(bu) && (F.BuFumanGen[bu] <= 0 || F.BuFuman[bu] >= F.BuFumanGen[bu]);
}

void AddFuman(int bu, int delta) {
  if (!IsBusho(bu)) return;
  const int limit = std::max<int>(F.BuFumanGen[bu], 0);
  // A negative limit is treated as 0, so discontent then stays 0.
  F.BuFuman[bu] = i16(std::clamp(F.BuFuman[bu] + delta, 0, limit));
}

void FumanUP(int kun) {
  if (!IsKunshu(kun) || kun == F.MyKun) return;
  const int virtue = F.BuJintoku[F.KunBu[kun]];
  // Starts at roster position 2, which passes over the first entry.
  for (int i = 2; i <= KunBushoCount(kun); ++i) {
    // Draws 1..79 are skipped, so 80..100 pass, a chance of 21 in 100.
    if (Rng().Between1And(100) < 80) continue;
    AddFuman(F.KunBusho[i][kun], Rng().Between1And(10 - virtue));
  }
}

void FumanUpDown(int kun) {
  if (!IsKunshu(kun)) return;
  for (int slot = 1; slot <= 9; ++slot) AddFuman(F.ButaiBu[slot][kun], -20);
  for (int i = 1; i <= KunBushoCount(kun); ++i) {
    const int b = F.KunBusho[i][kun];
    if ((F.BuMibun[b] == 2 || F.BuMibun[b] == 4) && F.BuKyuyou[b] == 6) AddFuman(b, 10);
  }
}

void SingenFuman(int phase, int bu) {
  if (!IsBusho(bu)) return;
  const int step = IsAdviser(bu) ? 15 : 5;
  AddFuman(bu, phase == 0 ? -step : step);
}

int TouyouSeihi(int bu, int formerLord) {
  if (!IsBusho(bu)) return 0;
  if (IsKunshu(formerLord) && F.BuChichi[bu] != 0 && F.BuChichi[bu] == F.KunBu[formerLord])
    return 0;
  // Within 50 of his limit he always agrees.
  if (F.BuFumanGen[bu] - F.BuFuman[bu] <= 50) return 1;
  // With limit 100 and Fuman 40 the gap is 60, so he agrees when the draw is 40 or less, 40 in
  // 100.
  return F.BuFuman[bu] >= Rng().Between1And(F.BuFumanGen[bu]) ? 1 : 0;
}

}  // namespace velmora
