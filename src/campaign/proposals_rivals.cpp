// Proposals that strike other lords: walls broken, discord and rumours sown, two rivals set on
// each other, a band of the brave sent into a neighbour's city, the border tribes stirred up.
#include <algorithm>

#include "campaign/discontent.h"
#include "campaign/proposals_handlers.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora::singen {
namespace {

int Gunshi() { return F.BuGunshi[F.SingenBu]; }

// The wall figures of every city are refreshed by any lord's recount; an unowned city has no
// lord of its own, so the acting lord's does it.
void RecountWalls(int owner) { CountData(IsKunshu(owner) ? owner : F.NowKun); }

// One of the candidate cities into SelTo, drawn evenly, and its owner into SelKun.
void ChooseCity(const std::vector<int>& cities) {
  F.SelTo = u8(Uniform(cities));
  if (F.SelTo == 0) return NotPossible();
  F.SelKun = F.ToshiKun[F.SelTo];
}

// Troops cut by `cut`, their trained part by the same share of the owner's training.
void CutGarrison(int owner, int cut) {
  const int trainedCut = int((long long)cut * F.KunKunren[owner] / 100);
  F.KunShubiHei[owner] = std::max(F.KunShubiHei[owner] - cut, 0);
  F.KunKunrenHei[owner] = std::max(F.KunKunrenHei[owner] - trainedCut, 0);
  RecountTroops(owner);
}

// A band of the brave (24..27) needs 5000 attack troops and goes into a city next to L's capital
// that `fits`.
template <typename Fits>
void KesshitaiCheck(Fits fits) {
  const int L = F.NowKun, capital = F.KunHonkyo[L];
  if (F.KunKougekiHei[L] <= 4999 || !IsToshi(capital)) return NotPossible();
  std::vector<int> cities;
  for (int c = 1; c <= kToshiLast; ++c)
    if (F.ToshiKun[c] != L && F.ToshiKyori[c][capital] == 0 && fits(c)) cities.push_back(c);
  ChooseCity(cities);
}

}  // namespace

void JouhekiHakai(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    std::vector<int> cities;
    for (int c = 1; c <= kToshiLast; ++c)
      if (F.ToshiKun[c] != L && F.ToshiJouheki[c] > 9) cities.push_back(c);
    return ChooseCity(cities);
  }
  const int c = F.SelTo;
  F.ToshiJouheki[c] = i16(std::max(F.ToshiJouheki[c] - (Gunshi() * 10 + 40), 10));
  RecountWalls(F.SelKun);
}

void Rikan(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    // One name is drawn; only a lord of lower number than L is worth the trouble, so lord 1
    // never hears this advice.
    const int d = Rng().Between1And(kKunLast);
    if (!InGame(d) || d >= L) return NotPossible();
    F.SelKun = u8(d);
    return;
  }
  const int d = F.SelKun;
  const int range = Gunshi() - F.BuJintoku[F.KunBu[d]] + 5;
  for (int b : GeneralsOf(d)) AddFuman(b, 3 * Rng().Between1And(range));
}

void Ryuugen(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    const int d = Rng().Between1And(kKunLast);
    if (!InGame(d) || d == L) return NotPossible();
    F.SelKun = u8(d);
    return;
  }
  const int d = F.SelKun;
  F.KunSihai[d] = i16(std::max(F.KunSihai[d] - 2 * Gunshi(), 0));
}

void NikoKyoushoku(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 1) {
    F.KunMokuhyouKotei[F.SelKun] = 1;
    F.KunMokuhyouKun[F.SelKun] = F.SelKun2;
    return;
  }
  const bool summoned = std::any_of(F.KunGekibun.begin() + 1, F.KunGekibun.end(),
                                    [](i16 g) { return g == 1; });
  if (F.Nen == 1 || F.Tsuki >= 7 || F.TurnSuu <= 2 || summoned) return NotPossible();
  const auto fits = [L](int d) {
    return d != L && InGame(d) && d != F.MyKun && F.KunMokuhyouKotei[d] != 1 &&
           IsToshi(F.KunMokuhyou[d]) && F.KunKane[d] >= 3000;
  };
  int d = 0;
  for (int tries = 0; tries < 15 && d == 0; ++tries) {
    const int drawn = Rng().Between1And(kKunLast);
    if (fits(drawn)) d = drawn;
  }
  if (d == 0) return NotPossible();
  const int target = F.KunMokuhyou[d], e = F.ToshiKun[target];
  if (e == L || F.KunHeiryoku[e] >= F.KunHeiryoku[d]) return NotPossible();
  F.SelKun = u8(d);
  F.SelTo = u8(target);
  F.SelKun2 = u8(e);
}

void KesshitaiHei(int phase, SingenKekka&) {
  if (phase == 0) return KesshitaiCheck([](int c) { return F.KunToshiHei[F.ToshiKun[c]] > 0; });
  KesshitaiLoss(F.NowKun);
  const int o = F.SelKun;
  CutGarrison(o, int((long long)F.KunShubiHei[o] * Might(F.SingenBu) / 10));
}

void KesshitaiJouheki(int phase, SingenKekka&) {
  if (phase == 0) return KesshitaiCheck([](int c) { return F.ToshiJouheki[c] > 9; });
  KesshitaiLoss(F.NowKun);
  const int c = F.SelTo;
  F.ToshiJouheki[c] = i16(std::max(F.ToshiJouheki[c] * (10 - Might(F.SingenBu)) / 10, 0));
  RecountWalls(F.SelKun);
}

void KesshitaiKane(int phase, SingenKekka&) {
  if (phase == 0)
    return KesshitaiCheck([](int c) { return F.KunKane[F.ToshiKun[c]] >= 2000; });
  KesshitaiLoss(F.NowKun);
  const int o = F.SelKun;
  const int f = Rng().Between1And(Might(F.SingenBu));
  F.KunKane[o] = i32(RoundHalfEven(F.KunKane[o] * (10.0 - f) / 10.0));
}

void KesshitaiKaihatsu(int phase, SingenKekka&) {
  if (phase == 0) return KesshitaiCheck([](int c) { return F.KunKaihatsu[F.ToshiKun[c]] != 0; });
  KesshitaiLoss(F.NowKun);
  const int o = F.SelKun;
  F.KunKaihatsu[o] = i16(std::max(F.KunKaihatsu[o] - Might(F.SingenBu), 0));
}

void Iminzoku(int phase, SingenKekka&) {
  const int L = F.NowKun;
  if (phase == 0) {
    static constexpr int kBorderCities[] = {1, 2, 5, 8, 9, 10, 15, 17, 21};
    std::vector<int> cities;
    for (int c : kBorderCities)
      if (F.ToshiKun[c] != L && F.Doumei[L][F.ToshiKun[c]] == 0) cities.push_back(c);
    return ChooseCity(cities);
  }
  const int c = F.SelTo, o = F.SelKun;
  F.ToshiJouheki[c] = i16(F.ToshiJouheki[c] * 7 / 10);
  if (IsKunshu(o)) {
    CutGarrison(o, F.KunShubiHei[o] * 3 / 10);
    F.KunKane[o] = i32((long long)F.KunKane[o] * 7 / 10);
    F.KunKaihatsu[o] = i16(F.KunKaihatsu[o] * 7 / 10);
  }
  RecountWalls(o);
}

}  // namespace velmora::singen
