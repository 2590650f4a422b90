#include "campaign/alliances.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// Gold moves in wide sums and stays inside its field: a fortune never wraps round to a debt.
i32 KeptInI32(std::int64_t v) {
  return i32(std::clamp<std::int64_t>(v, std::numeric_limits<i32>::min(),
                                      std::numeric_limits<i32>::max()));
}

// A lord L may court: not himself, not the owner of his target, not already his ally, and not
// one whose own target is L's.
bool QualifiesAsPartner(int L, int o) {
  const int target = F.KunMokuhyou[L];
  const int X = IsToshi(target) ? F.ToshiKun[target] : 0;
  if (!IsKunshu(o) || o == L || o == X || F.Doumei[L][o] != 0) return false;
  const int theirs = F.KunMokuhyou[o];
  return !IsToshi(theirs) || F.ToshiKun[theirs] != L;
}

}  // namespace

void Teiketsu(int kun1, int kun2) {
  // A lord is never his own ally.
  if (!IsKunshu(kun1) || !IsKunshu(kun2) || kun1 == kun2) return;
  F.Doumei[kun1][kun2] = F.Doumei[kun2][kun1] = 1;
  F.DoumeiKikan[kun1][kun2] = F.DoumeiKikan[kun2][kun1] = 12;
}

void DoumeiSeiritsu(int proposer, int partner, int gift) {
  if (!IsKunshu(proposer) || !IsKunshu(partner) || proposer == partner) return;
  Teiketsu(proposer, partner);
  F.KunKane[proposer] = KeptInI32(std::int64_t(F.KunKane[proposer]) - gift);
  F.KunKane[partner] = KeptInI32(std::int64_t(F.KunKane[partner]) + gift);
}

void Kaishou(int kun1, int kun2) {
  if (!IsKunshu(kun1) || !IsKunshu(kun2)) return;
  F.Doumei[kun1][kun2] = F.Doumei[kun2][kun1] = 0;
  F.DoumeiKikan[kun1][kun2] = F.DoumeiKikan[kun2][kun1] = 0;
}

int DoumeiKoushou() {
  const int L = F.NowKun, P = F.SelKun;
  if (!IsKunshu(L) || !IsKunshu(P)) return kModeAllianceRefused;
  // With three lords or fewer left, a lord who means to take one of L's cities will not be
  // bought off.
  if (F.TurnSuu <= 3 && F.ToshiKun[F.KunMokuhyou[P]] == L) return kModeAllianceRefused;
  const int virtue = F.BuJintoku[F.KunBu[L]];
  const bool farStronger = 3LL * F.KunHeiryoku[L] < F.KunHeiryoku[P];
  const bool accepted = farStronger ? Rng().Between1And(10) <= virtue
                                    : Rng().Between1And(20) <= virtue + 10;
  return accepted ? kModeAllianceAccepted : kModeAllianceRefused;
}

std::vector<int> DoumeiKouhoKinrin(int L) {
  std::vector<int> candidates;
  if (!IsKunshu(L)) return candidates;
  // Each entry is one chance in the draw; the list grows as far as the map allows.
  for (int c = 1; c <= kToshiLast; ++c) {
    const int o = F.ToshiKun[c];
    if (!QualifiesAsPartner(L, o)) continue;
    const int capital = F.KunHonkyo[o];
    if (!IsToshi(capital)) continue;
    for (int d = 1; d <= kToshiLast; ++d)
      if (F.ToshiKun[d] == L && F.ToshiKyori[d][capital] <= 10) candidates.push_back(o);
  }
  return candidates;
}

int DoumeiTaishou() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return 0;
  const int target = F.KunMokuhyou[L];
  const auto qualifies = [L](int o) { return QualifiesAsPartner(L, o); };
  std::vector<int> candidates = DoumeiKouhoKinrin(L);
  if (IsToshi(target)) {
    for (int slot = 0; slot <= 3; ++slot) {
      const int n = F.ToshiRinsetsu[slot][target];
      if (IsToshi(n) && qualifies(F.ToshiKun[n])) candidates.push_back(F.ToshiKun[n]);
    }
  }
  if (candidates.empty()) return 0;
  const int P = candidates[std::size_t(Rng().Between1And(int(candidates.size())) - 1)];
  F.Kingaku = i16(300 * F.KunToshiSuu[P]);
  const std::int64_t spare =
      std::int64_t(F.KunKane[L]) - (F.KunNaiseiHi[L] + std::int64_t(F.KunSouHeiK[L]) * 100);
  return spare >= F.Kingaku ? P : 0;
}

}  // namespace velmora
