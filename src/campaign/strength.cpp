/*
 * Reckons the strengths a computer lord weighs before a war and picks the city NowKun attacks,
 * setting his own field strength against the strongest reachable neighbour and the defences of his
 * target and of his weakest neighbour.
 */
#include "campaign/strength.h"

#include <algorithm>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// A distance of 30 in ToshiKyori marks a city out of reach of the capital.
constexpr int kOutOfReach = 30;

int Type(int kun) {
  const int t = F.KunSeikaku[kun];
  return t >= 1 && t <= 5 ? t : 0;
}

// The strength of a city's owner together with its walls: what an attacker must overcome there.
long long Defence(int city) {
  if (!IsToshi(city)) return 0;
  return (long long)F.KunHeiryoku[F.ToshiKun[city]] + F.ToshiJouheki[city];
}

}  // namespace

int JikokuSenryoku() {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return 0;
  const long long units = CountDoukaHei(L);
  // A roll of 1..range less one, so the factor below runs from 10 to 9 + range tenths; units 5,
  // training 60, boldness 2 give 5 x 60 x 12 / 10 = 360.
  const int boldness = Rng().Between1And(F.SeikakuSentou[Type(L)]) - 1;
  return int(RoundHalfEven(double(units * F.KunKunren[L] * (boldness + 10)) / 10));
}

int RinHeiryoku(int S) {
  const int L = F.NowKun;
  if (!IsKunshu(L) || S <= 0) return 0;
  const int capital = F.KunHonkyo[L];
  long long m = 0;
  for (int c = 1; IsToshi(capital) && c <= kToshiLast; ++c) {
    const int owner = F.ToshiKun[c];
    if (owner == L || !IsKunshu(owner) || F.KunBushoSuu[owner] == 0) continue;
    if (F.ToshiKyori[c][capital] == kOutOfReach || c == F.KunMokuhyou[L]) continue;
    if (F.Doumei[L][owner] != 0) continue;
    // Neighbour strength in tenths of S, rounded down: 140 against an S of 100 gives 14, class 2.
    m = std::max(m, (long long)F.KunHeiryoku[owner] * 10 / S);
  }
  if (m <= 11) return 1;
  return m <= 14 ? 2 : 3;
}

int SensouAite(int S) {
  const int L = F.NowKun;
  if (!IsKunshu(L)) return 0;
  const int c = RinHeiryoku(S);
  if (c < 1 || c > 3) return 0;
  const int target = F.KunMokuhyou[L], weakest = F.KunSaijaku[L];
  const long long A = Defence(target), B = Defence(weakest);
  // The stronger the neighbours, the wider the margin he wants before he leaves home.
  if ((c == 1 && 12 * A < 10LL * S) || (c == 2 && 3 * A < 2LL * S) || (c == 3 && 2 * A < S))
    return target;
  // Even the weakest city is refused once its defence reaches two thirds, a half or a third of S,
  // by class.
  if ((c == 1 && 3 * B >= 2LL * S) || (c == 2 && 2 * B >= S) || (c == 3 && 3 * B >= S)) return 0;
  return weakest;
}

}  // namespace velmora
