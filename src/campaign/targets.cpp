#include "campaign/targets.h"

#include <vector>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// Unreachable cities, and the lord's own, stand at this distance.
constexpr int kOutOfReach = 30;
// A target lies at most two cities of his own beyond his capital's neighbours.
constexpr int kTargetReach = 20;

bool AlliedWithOwner(int kun, int city) { return F.Doumei[kun][F.ToshiKun[city]] != 0; }

bool FitsAsTarget(int kun, int city, int capital) {
  return F.ToshiKyori[city][capital] <= kTargetReach && !AlliedWithOwner(kun, city);
}

// One of the cities in reach, drawn evenly; 0 (and no draw) when there is none.
int DrawTarget(int kun, int capital) {
  std::vector<int> candidates;
  for (int c = 1; c <= kToshiLast; ++c)
    if (FitsAsTarget(kun, c, capital)) candidates.push_back(c);
  if (candidates.empty()) return 0;
  return candidates[std::size_t(Rng().Between1And(int(candidates.size())) - 1)];
}

int Type(int kun) {
  const int t = F.KunSeikaku[kun];
  return t >= 1 && t <= 5 ? t : 0;
}

}  // namespace

void SetTarget(int kun) {
  if (!IsKunshu(kun)) return;
  const int capital = F.KunHonkyo[kun];
  if (!IsToshi(capital)) {
    F.KunMokuhyou[kun] = 0;
    F.KunMokuhyouKotei[kun] = F.KunMokuhyouKun[kun] = 0;
    return;
  }
  const int held = F.KunMokuhyou[kun];
  // A target a general's proposal fixed stands until its owner changes or it slips out of reach.
  if (F.Tsuki != 1 && F.KunMokuhyouKotei[kun] == 1 && IsToshi(held) &&
      F.ToshiKun[held] == F.KunMokuhyouKun[kun] && F.ToshiKyori[held][capital] != kOutOfReach)
    return;
  F.KunMokuhyouKotei[kun] = 0;
  F.KunMokuhyouKun[kun] = 0;

  enum { kKeep, kDraw, kExamine } what = kKeep;
  if (F.Tsuki == 1) {
    // January: the lord's type says how likely he is to want a city this year.
    if (Rng().Between1And(10) > F.SeikakuMokuhyou[Type(kun)])
      F.KunMokuhyou[kun] = 0;
    else
      what = kDraw;
  } else if (held != 0) {
    what = kExamine;
  } else if (kun == 4 || kun == 7 || kun == 13) {
    // These three restless lords look again every month of a year they began without a target.
    what = kDraw;
  }

  // The first year is spent settling in: nobody picks a target by choice.
  if (F.Nen != 1) {
    if (what == kExamine && !(IsToshi(held) && FitsAsTarget(kun, held, capital))) what = kDraw;
    if (what == kDraw) F.KunMokuhyou[kun] = u8(DrawTarget(kun, capital));
  }
  if (kun == F.MyKun) F.KunMokuhyou[kun] = 0;
}

void SearchSaijaku() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return;
  const int capital = F.KunHonkyo[L];
  int best = 0;
  for (int c = 1; IsToshi(capital) && c <= kToshiLast; ++c) {
    if (F.ToshiKyori[c][capital] == kOutOfReach || AlliedWithOwner(L, c)) continue;
    // Between owners of equal strength, the city with the weaker walls is the easier prey.
    const auto strength = F.KunHeiryoku[F.ToshiKun[c]];
    if (best == 0 || strength < F.KunHeiryoku[F.ToshiKun[best]] ||
        (strength == F.KunHeiryoku[F.ToshiKun[best]] && F.ToshiJouheki[c] < F.ToshiJouheki[best]))
      best = c;
  }
  F.KunSaijaku[L] = u8(best);
}

}  // namespace velmora
