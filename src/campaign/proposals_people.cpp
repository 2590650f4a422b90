// Proposals about generals: poached, recommended, assassinated, disgraced, gathered or calmed.
// A general who would not fit the list he is to join stays where he was, and the outcome says
// the proposal came to nothing.
#include <utility>

#include "campaign/discontent.h"
#include "campaign/proposals_handlers.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora::singen {
namespace {

bool IsSonOf(int bu, int kun) { return F.BuChichi[bu] != 0 && F.BuChichi[bu] == F.KunBu[kun]; }

// Near enough to his limit to listen to an offer: within the top fifth of a limit of 100 or
// more, within 30 of a smaller one.
bool ReadyToLeave(int bu) {
  const int limit = F.BuFumanGen[bu], fuman = F.BuFuman[bu];
  return limit >= 100 ? 10 * fuman >= 8 * limit : limit - fuman <= 30;
}

// Another lord with generals besides himself and one of them, each drawn evenly.
void ChooseRivalsGeneral(int L) {
  const int k = Uniform(LordsWithGenerals(L));
  if (k == 0) return NotPossible();
  F.SelKun = u8(k);
  F.SelBu = u8(Uniform(GeneralsOf(k)));
}

}  // namespace

void Hikinuki(int phase, SingenKekka& kekka) {
  const int L = F.NowKun;
  if (phase == 0) {
    const int k = Uniform(LordsWithGenerals(L));
    if (k == 0) return NotPossible();
    std::vector<int> willing;
    for (int b : GeneralsOf(k))
      if (!IsSonOf(b, k) && ReadyToLeave(b)) willing.push_back(b);
    const int b = Uniform(willing);
    if (b == 0) return NotPossible();
    F.SelKun = u8(k);
    F.SelBu = u8(b);
    return;
  }
  kekka.succeeded = JoinFromLord(L, F.SelKun, F.SelBu);
  if (kekka.succeeded) F.BuFuman[F.SelBu] = 0;
}

void Ansatsu(int phase, SingenKekka& kekka) {
  if (phase == 0) return ChooseRivalsGeneral(F.NowKun);
  const int k = F.SelKun, b = F.SelBu;
  const int position = FindKunBusho(F, k, b);
  kekka.succeeded = false;
  if (position < 2) return;
  // As the old game has it, the victim's escape value counts against him: the higher it is, the
  // surer his death.
  if (F.BuTousou[b] < Rng().Between1And(5)) return;
  RemoveKunBushoAt(F, k, position);
  RecountRoster(k);
  kekka.succeeded = true;
}

void BushoSuisen(int phase, SingenKekka& kekka) {
  if (phase == 0) {
    std::vector<int> cities;
    for (int c = 1; c <= kToshiLast; ++c)
      if (ZaiyaCount(c) > 0) cities.push_back(c);
    const int c = Uniform(cities);
    if (c == 0) return NotPossible();
    F.SelTo = u8(c);
    F.SelBu = F.Zaiya[Rng().Between1And(ZaiyaCount(c))][c];
    return;
  }
  kekka.succeeded = JoinFromZaiya(F.NowKun, F.SelTo, F.SelBu);
}

void FumanTeika(int phase, SingenKekka&) {
  if (phase == 0) {
    std::vector<int> restless;
    for (int b : GeneralsOf(F.NowKun))
      if (b != F.SingenBu && F.BuFuman[b] > 14 && F.BuFumanGen[b] - F.BuFuman[b] <= 50)
        restless.push_back(b);
    F.SelBu = u8(Uniform(restless));
    if (F.SelBu == 0) NotPossible();
    return;
  }
  F.BuFuman[F.SelBu] = 0;
}

void Enkai(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    int unhappy = 0;
    bool oneVeryUnhappy = false;
    for (int b : GeneralsOf(L)) {
      if (F.BuFuman[b] >= 20) ++unhappy;
      if (F.BuFuman[b] >= 50) oneVeryUnhappy = true;
    }
    if (unhappy < 3 || !oneVeryUnhappy) NotPossible();
    return;
  }
  // The lord's own virtue sets how far the feast goes; each guest draws his own share.
  const int virtue = F.BuJintoku[F.KunBu[L]];
  for (int b : GeneralsOf(L)) AddFuman(b, -5 * Rng().Between1And(virtue));
}

void Nisetegami(int phase, SingenKekka& kekka) {
  if (phase == 0) return ChooseRivalsGeneral(F.NowKun);
  kekka.succeeded = JoinFromLord(F.NowKun, F.SelKun, F.SelBu);
  // Won by a forgery rather than by his own wish, he arrives half way to his limit.
  if (kekka.succeeded) F.BuFuman[F.SelBu] = i16(F.BuFumanGen[F.SelBu] / 2);
}

void ZaiyaKesshuu(int phase, SingenKekka&) {
  const int L = F.NowKun, capital = F.KunHonkyo[L];
  // Every free general in a city L does not own, with the city he lives in.
  std::vector<std::pair<int, int>> elsewhere;
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] != L)
      for (int i = 1; i <= ZaiyaCount(c); ++i) elsewhere.emplace_back(F.Zaiya[i][c], c);
  if (phase == 0) {
    if (elsewhere.empty() || !IsToshi(capital)) NotPossible();
    return;
  }
  for (int drawn = 0; drawn < 3 && !elsewhere.empty(); ++drawn) {
    const std::size_t at = std::size_t(Rng().Between1And(int(elsewhere.size())) - 1);
    const auto [b, from] = elsewhere[at];
    elsewhere.erase(elsewhere.begin() + std::ptrdiff_t(at));
    // A full capital turns him back: he stays where he lived.
    if (AppendZaiya(F, capital, b)) RemoveZaiyaAt(F, from, FindZaiya(F, from, b));
  }
}

void Shikkyaku(int phase, SingenKekka& kekka) {
  const int L = F.NowKun;
  if (phase == 0) {
    std::vector<int> lords;
    for (int k : LordsWithGenerals(L))
      if (k != F.MyKun) lords.push_back(k);
    const int k = Uniform(lords);
    if (k == 0) return NotPossible();
    // A handful of tries to find one whose fall his lord would believe: not his son, and not
    // one whose loyalty is beyond doubt.
    const int n = KunBushoCount(k);
    for (int tries = 0; tries < 30; ++tries) {
      const int b = F.KunBusho[Rng().Between1And(n - 1) + 1][k];
      if (F.BuFumanGen[b] < 250 && !IsSonOf(b, k)) {
        F.SelKun = u8(k);
        F.SelBu = u8(b);
        return;
      }
    }
    return NotPossible();
  }
  const int k = F.SelKun, b = F.SelBu;
  kekka.succeeded = GoFree(k, b, F.BuShusshin[b]);
  if (!kekka.succeeded) return;
  F.BuFuman[b] = 0;
  RecountRoster(k);
}

}  // namespace velmora::singen
