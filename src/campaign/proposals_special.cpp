// Proposals tied to particular generals of the story: two of them grow into their later selves,
// the sworn brothers Guan Yu (17) and Zhang Fei (18) are recommended or won over, and Liu Bei's
// men leave a lord together. Also the mandarins of the south and a single general's rest.
#include <algorithm>
#include <iterator>

#include "campaign/proposals_handlers.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora::singen {
namespace {

constexpr int kGuanYu = 17;
constexpr int kZhangFei = 18;

bool IsAdviser(int bu) { return F.BuMibun[bu] == 3 || F.BuMibun[bu] == 5; }

// Where `before` serves L (never as the lord), `after` takes his place with his discontent and
// rest; `before` leaves the game's lists.
void Replace(int L, int before, int after) {
  const int position = FindKunBusho(F, L, before);
  if (position < 2) return;
  F.KunBusho[position][L] = u8(after);
  F.BuFuman[after] = F.BuFuman[before];
  F.BuKyuyou[after] = F.BuKyuyou[before];
}

// The first city whose free list holds bu into SelTo, and bu into SelBu.
void FindFree(int bu) {
  for (int c = 1; c <= kToshiLast; ++c) {
    if (FindZaiya(F, c, bu) != 0) {
      F.SelTo = u8(c);
      F.SelBu = u8(bu);
      return;
    }
  }
  NotPossible();
}

// The first lord other than L who has bu in his service into SelKun, and bu into SelBu.
void FindServing(int L, int bu) {
  for (int k = 1; k <= kKunLast; ++k) {
    if (k != L && FindKunBusho(F, k, bu) >= 2) {
      F.SelKun = u8(k);
      F.SelBu = u8(bu);
      return;
    }
  }
  NotPossible();
}

void Recommended(int phase, SingenKekka& kekka, int bu) {
  if (phase == 0) return FindFree(bu);
  kekka.succeeded = JoinFromZaiya(F.NowKun, F.SelTo, F.SelBu);
}

void WonOver(int phase, SingenKekka& kekka, int bu) {
  if (phase == 0) return FindServing(F.NowKun, bu);
  kekka.succeeded = JoinFromLord(F.NowKun, F.SelKun, F.SelBu);
  if (kekka.succeeded) F.BuFuman[F.SelBu] = 0;
}

}  // namespace

void Irekawari123(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (FindKunBusho(F, L, 123) < 2) NotPossible();
    return;
  }
  Replace(L, 123, 201);
  Replace(L, 143, 203);
  RecountRoster(L);
}

void Irekawari18(int phase, SingenKekka&) {
  const int L = F.NowKun, P = F.MyKun;
  if (phase == 0) {
    // The condition looks at the player, whoever hears it: Liu Bei (16) with three cities or
    // more, after the third year.
    if (!IsKunshu(P) || F.KunBu[P] != 16 || F.KunToshiSuu[P] < 3 || F.Nen <= 3) NotPossible();
    return;
  }
  Replace(L, kZhangFei, 202);
  F.BuChichi[187] = 202;  // Zhang Bao is the son of the one Zhang Fei in the game
  RecountRoster(L);
}

void UnshuuMikan(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.ToshiKun[14] != L || F.ToshiKun[15] != L || F.ToshiKun[16] != L) return NotPossible();
    int fighters = 0, rest = 0;
    for (int b : GeneralsOf(L)) {
      if (IsAdviser(b)) continue;
      ++fighters;
      rest += F.BuKyuyou[b];
    }
    // Worth it only when the fighting men are below nine tenths of full rest (6 each).
    if (10 * rest >= 9 * 6 * fighters) NotPossible();
    return;
  }
  for (int b : GeneralsOf(L)) F.BuKyuyou[b] = 6;
}

void KanuSuisen(int phase, SingenKekka& kekka) { Recommended(phase, kekka, kGuanYu); }
void KanuHikinuki(int phase, SingenKekka& kekka) { WonOver(phase, kekka, kGuanYu); }
void ChouhiSuisen(int phase, SingenKekka& kekka) { Recommended(phase, kekka, kZhangFei); }
void ChouhiHikinuki(int phase, SingenKekka& kekka) { WonOver(phase, kekka, kZhangFei); }

void KyuuyouKaifuku(int phase, SingenKekka&) {
  if (phase == 1) {
    F.BuKyuyou[F.SelBu] = 6;
    return;
  }
  std::vector<int> tired;
  for (int b : GeneralsOf(F.NowKun))
    if (b != F.SingenBu && F.BuKyuyou[b] < 6) tired.push_back(b);
  F.SelBu = u8(Uniform(tired));
  if (F.SelBu == 0) NotPossible();
}

void IsseiGeya(int phase, SingenKekka& kekka) {
  // Liu Bei and the men who followed him from the start.
  static constexpr int kBand[] = {16, 17, 18, 19, 27, 112};
  const auto inBand = [](int b) {
    return std::find(std::begin(kBand), std::end(kBand), b) != std::end(kBand);
  };
  const int L = F.NowKun;
  if (phase == 0) {
    int liuBiao = 0;
    for (int k = 1; k <= kKunLast; ++k)
      if (InGame(k) && F.KunBu[k] == 72) liuBiao = k;
    const std::vector<int> mine = GeneralsOf(L);
    const bool holdsOne =
        std::any_of(mine.begin(), mine.end(), [&](int b) { return b != 16 && inBand(b); });
    if (liuBiao == 0 || liuBiao == L || F.Doumei[L][liuBiao] != 0 || !holdsOne)
      return NotPossible();
    F.SelKun = u8(liuBiao);
    return;
  }
  std::vector<int> cities;
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] != L) cities.push_back(c);
  const int city = Uniform(cities);
  kekka.toshi = city;
  // From position 2 on: a lord who is himself one of the band stays with his own list.
  for (int b : GeneralsOf(L))
    if (inBand(b) && GoFree(L, b, city)) kekka.freed.push_back(b);
  RecountRoster(L);
  kekka.endsProposals = true;
}

}  // namespace velmora::singen
