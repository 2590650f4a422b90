// Proposals for the acting lord's own domain: land and walls, troops and their training,
// control, fame, development, the capital and what his spies know.
#include <algorithm>

#include "campaign/capital.h"
#include "campaign/proposals_handlers.h"
#include "campaign/targets.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora::singen {
namespace {

int Seisai() { return F.BuSeisai[F.SingenBu]; }

// One of L's cities that `fits`, drawn evenly, into SelTo; not possible when there is none.
template <typename Fits>
void ChooseOwnCity(int L, Fits fits) {
  std::vector<int> cities;
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] == L && fits(c)) cities.push_back(c);
  F.SelTo = u8(Uniform(cities));
  if (F.SelTo == 0) NotPossible();
}

// Walls at their present ceiling, and that ceiling still below the city's limit.
bool WallsCanRise(int c) {
  return F.ToshiJouheki[c] >= F.ToshiJouhekiMax[c] && F.ToshiJouhekiMax[c] < F.ToshiJouhekiGen[c];
}

void RaiseControl(int L, int by) { F.KunSihai[L] = i16(std::min(F.KunSihai[L] + by, 100)); }

}  // namespace

void TochiZouka(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0)
    return ChooseOwnCity(L, [](int c) { return F.ToshiKibo[c] < F.ToshiKiboMax[c]; });
  F.ToshiKibo[F.SelTo] = i16(F.ToshiKibo[F.SelTo] + 1);
  CountData(L);
  RecountTroops(L);  // the troop ceiling follows the land
}

void JouhekiKyouka(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) return ChooseOwnCity(L, WallsCanRise);
  const int c = F.SelTo;
  const int raised = F.ToshiJouhekiMax[c] + 10 * (Seisai() / 2 + 1);
  F.ToshiJouhekiMax[c] = i16(std::min<int>(raised, F.ToshiJouhekiGen[c]));
  F.ToshiJouheki[c] = F.ToshiJouhekiMax[c];
  CountData(L);
}

void ShihaiSeisai(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunSihai[L] >= 100) NotPossible();
    return;
  }
  RaiseControl(L, Seisai() / 2 + 1);
}

void HeisuuZouka(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunSouHei[L] >= F.KunHeiMax[L]) NotPossible();
    return;
  }
  const int f = std::min(500 * Might(F.SingenBu), F.KunHeiMax[L] - F.KunSouHei[L]);
  F.KunShubiHei[L] += f;
  F.KunKunrenHei[L] += 3 * f / 10;
  RecountTroops(L);
}

void KunrenJoushou(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunKunrenHei[L] >= F.KunKunrenMax[L]) NotPossible();
    return;
  }
  const long long drilled = (long long)F.KunSouHei[L] * Might(F.SingenBu) / 100;
  F.KunKunrenHei[L] = i32(std::min<long long>(F.KunKunrenHei[L] + drilled, F.KunKunrenMax[L]));
  RecountTroops(L);
}

void MeiseiJoushou(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunSihai[L] >= 80 || F.KunMeisei[L] >= 30) NotPossible();
    return;
  }
  F.KunMeisei[L] = i16(std::min(F.KunMeisei[L] + Might(F.SingenBu) / 2 + 1, 100));
}

void ShihaiBuyuu(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunSihai[L] >= 100) NotPossible();
    return;
  }
  RaiseControl(L, F.BuBuyuu[F.SingenBu] / 2 + 1);
}

void ZenkokuJouhou(int phase, SingenKekka&) {
  if (phase == 0) {
    const bool somethingUnknown = std::any_of(F.ToshiJouhouFlg.begin() + 1,
                                              F.ToshiJouhouFlg.end(), [](u8 f) { return f == 0; });
    // Only the player reads reports; a computer lord sees everything anyway.
    if (F.NowKun != F.MyKun || !somethingUnknown) NotPossible();
    return;
  }
  std::fill(F.ToshiJouhouFlg.begin() + 1, F.ToshiJouhouFlg.end(), u8(1));
}

void HonkyoIdou(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (L != F.MyKun || F.KunToshiSuu[L] <= 1) return NotPossible();
    return ChooseOwnCity(L, [L](int c) { return c != F.KunHonkyo[L]; });
  }
  // The move a lord orders himself, without its cost: the player pays none in SentoShori.
  SentoShori(1);
  SetTarget(L);
  SearchSaijaku();
}

void KaihatsuJoushou(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunKaihatsu[L] >= 100) NotPossible();
    return;
  }
  F.KunKaihatsu[L] = i16(std::min(F.KunKaihatsu[L] + Seisai() + 3, 100));
}

void Junkou(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    if (F.KunSihai[L] >= 100 || F.KunToshiSuu[L] < 3) NotPossible();
    return;
  }
  F.KunSihai[L] = 100;
}

void KyuudenZouei(int phase, SingenKekka&) {
  const int L = F.NowKun, c = F.KunHonkyo[L];
  if (phase == 0) {
    if (!IsToshi(c) || !WallsCanRise(c)) return NotPossible();
    F.SelTo = u8(c);
    return;
  }
  F.ToshiJouhekiMax[c] = F.ToshiJouhekiGen[c];
  F.ToshiJouheki[c] = F.ToshiJouhekiMax[c];
  CountData(L);
}

}  // namespace velmora::singen
