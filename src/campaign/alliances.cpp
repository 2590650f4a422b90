#include "campaign/alliances.h"

#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void Teiketsu(int kun1, int kun2) {
  // A lord is never his own ally.
  if (!IsKunshu(kun1) || !IsKunshu(kun2) || kun1 == kun2) return;
  F.Doumei[kun1][kun2] = F.Doumei[kun2][kun1] = 1;
  F.DoumeiKikan[kun1][kun2] = F.DoumeiKikan[kun2][kun1] = 12;
}

void Kaishou(int kun1, int kun2) {
  if (!IsKunshu(kun1) || !IsKunshu(kun2)) return;
  F.Doumei[kun1][kun2] = F.Doumei[kun2][kun1] = 0;
  F.DoumeiKikan[kun1][kun2] = F.DoumeiKikan[kun2][kun1] = 0;
}

int DoumeiKoushou() {
  const int L = F.NowKun, P = F.SelKun;
  if (!IsKunshu(L) || !IsKunshu(P)) return kAllianceRefused;
  // With three lords or fewer left, a lord who means to take one of L's cities will not be
  // bought off.
  if (F.TurnSuu <= 3 && F.ToshiKun[F.KunMokuhyou[P]] == L) return kAllianceRefused;
  const int virtue = F.BuJintoku[F.KunBu[L]];
  const bool farStronger = 3LL * F.KunHeiryoku[L] < F.KunHeiryoku[P];
  const bool accepted = farStronger ? Rng().Between1And(10) <= virtue
                                    : Rng().Between1And(20) <= virtue + 10;
  return accepted ? kAllianceAccepted : kAllianceRefused;
}

}  // namespace velmora
