/*
 * Answers a computer lord's call to arms against the traitor by looking for a traitor city within
 * reach of his capital, then weighing his spare gold, attack troops and generals.
 */
#include "campaign/call_to_arms.h"

#include "campaign/rival_policies.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

CallToArmsAnswer GekiSemeCheck() {
  const int L = F.NowKun, G = F.Gyakuzoku;
  // SelTo is cleared first, so every answer but kMarches leaves it 0.
  F.SelTo = 0;
  if (!IsKunshu(L)) return CallToArmsAnswer::kExcused;
  if (IsKunshu(G) && F.Doumei[L][G] != 0) return CallToArmsAnswer::kExcused;
  const int capital = F.KunHonkyo[L];
  int city = 0;
  // The loop stops at the lowest-numbered traitor city whose distance from the capital is not 30.
  for (int c = 1; IsToshi(capital) && IsKunshu(G) && c <= kToshiLast && city == 0; ++c)
    if (F.ToshiKun[c] == G && F.ToshiKyori[c][capital] != 30) city = c;
  if (city == 0) return CallToArmsAnswer::kExcused;
  if (SpareGold(L) > 1000 && F.KunKougekiHei[L] >= 1000 && CountShogun(L, 1) != 0) {
    F.SelTo = u8(city);
    return CallToArmsAnswer::kMarches;
  }
  return CallToArmsAnswer::kRefuses;
}

}  // namespace velmora
