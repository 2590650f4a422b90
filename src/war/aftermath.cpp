/*
 * Carries out a war's outcome, keyed by the result code SenKekka. Each result falls into one of
 * three groups: fought at the walls, settled in the field, or a field battle after which a siege
 * still follows. That last group keeps the generals in their slots and moves the garrison into the
 * defending army. SengoDataHenkou does the conquest, reading the new capital from SinHonkyo for
 * codes 41 and 51. It then raises prisoners' discontent, resets training and fame, recounts both
 * lords and gives every lord with generals a new target.
 */
#include "war/aftermath.h"

#include <algorithm>

#include "campaign/economy.h"
#include "campaign/fame.h"
#include "campaign/free_generals.h"
#include "campaign/targets.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/lists.h"
#include "state/roster_bounds.h"
#include "war/prisoners.h"
#include "war/war_results.h"

namespace velmora {
namespace {

// While a siege still follows, the armies stay on the field, so KikanBusho returns nobody.
bool SiegeFollows(int code) { return code == 2 || code == 7 || code == 32 || code == 37; }

bool FieldDecided(int code) {
  switch (code) {
    case 12: case 17: case 22: case 27: case 62: case 72: case 82: case 83: return true;
    default: return false;
  }
}

bool AtTheWalls(int code) {
  switch (code) {
    case 1: case 3: case 6: case 8: case 11: case 13: case 16: case 18: case 21: case 23:
    case 26: case 28: case 31: case 33: case 36: case 38: case 61: case 71: case 81: case 84:
      return true;
    default: return code >= 40 && code <= 52;
  }
}

void Recount(int kun) {
  CountData(kun);
  ReHei(kun);
  SortBusho(kun);
  CountShogun(kun, 0);
  CountHeiryoku(kun);
}

}  // namespace

// At the walls both armies return, and the defender's troops left at home (GoryuuHei) join his
// attack pool. In the field each army returns to its attack pool and the garrison to defence. Any
// other code moves nothing.
void SHeiYukue() {
  const int kou = F.KouKun, shu = F.ShuKun, code = F.SenKekka;
  if (AtTheWalls(code)) {
    F.KunKougekiHei[kou] += F.ShutsuHei[kou];
    F.KunShubiHei[shu] += F.ShutsuHei[shu];
    F.KunKougekiHei[shu] += F.GoryuuHei[shu];
    F.GoryuuHei[shu] = 0;
  } else if (FieldDecided(code)) {
    F.KunKougekiHei[kou] += F.ShutsuHei[kou];
    F.KunKougekiHei[shu] += F.ShutsuHei[shu];
    F.KunShubiHei[shu] += F.RoujouHei[shu];
  } else if (SiegeFollows(code)) {
    // The field army goes home; the garrison it left behind now holds the walls.
    F.KunKougekiHei[shu] += F.ShutsuHei[shu];
    F.ShutsuHei[shu] = F.RoujouHei[shu];
    F.RoujouHei[shu] = 0;
  }
}

void KikanBusho(int Kun1) {
  if (!IsKunshu(Kun1) || SiegeFollows(F.SenKekka)) return;
  for (int s = 1; s <= 9; ++s) {
    const int bu = F.ButaiBu[s][Kun1];
    // A full roster turns him back: he stays in his slot rather than vanish.
    if (bu != 0 && AppendKunBusho(F, Kun1, bu)) F.ButaiBu[s][Kun1] = 0;
  }
  // The lord who led his army and held his city comes back twice: he is kept once.
  bool lordSeen = false;
  // After a removal p is not advanced, so whatever entry now sits at p is checked in turn.
  int p = 1;
  while (p <= KunBushoCount(Kun1)) {
    if (F.BuMibun[F.KunBusho[p][Kun1]] != 1 || !lordSeen) {
      lordSeen = lordSeen || F.BuMibun[F.KunBusho[p][Kun1]] == 1;
      ++p;
      continue;
    }
    RemoveKunBushoAt(F, Kun1, p);
  }
}

void SengoKaneIdou() {
  const int kou = F.KouKun, shu = F.ShuKun;
  if (F.KunToshiSuu[shu] <= 0) return;
  // The loser's gold beyond his policies' cost, shared over his cities before this one is taken
  // from his count, rounded half to even: 1000 gold, cost 200 and 3 cities give 267.
  const i32 s =
      i32(RoundHalfEven(double(F.KunKane[shu] - F.KunNaiseiHi[shu]) / F.KunToshiSuu[shu]));
  // A conqueror pays at most the gold he has, and the loser gets what was paid, so nobody is
  // left below 0 gold, with no command he could afford.
  const i32 paid = s >= 0 ? s : -std::min(-s, std::max(F.KunKane[kou], 0));
  // With s at -300 and the conqueror holding 100, paid is -100: he ends at 0 and the loser gains
  // 100.
  F.KunKane[kou] += paid;
  F.KunKane[shu] -= paid;
}

void Heisi_wo_Kaiko() {
  const int shu = F.ShuKun;
  // For example, with a ceiling of 5000, attack 4000 and defence 3000, attack drops to 3000.
  // Defence is then no longer smaller and loses only the 1000 excess, stopping at 5000. The loop
  // ends after at most 100 steps.
  const i32 ceiling = (F.KunKibo[shu] - F.ToshiKibo[F.SelTo]) * 1000;
  i32& attack = F.KunKougekiHei[shu];
  i32& defence = F.KunShubiHei[shu];
  // Whichever pool is the larger is cut, chosen afresh each step, neither below 0.
  for (int step = 0; step < 100 && attack + defence > ceiling; ++step) {
    if (defence < attack) {
      attack -= std::min<i32>(1000, attack);
    } else {
      defence -= std::min<i32>({1000, defence, attack + defence - ceiling});
    }
  }
}

i32 ReKunren(int Kun1) {
  const i32 total = F.KunKougekiHei[Kun1] + F.KunShubiHei[Kun1];
  // Never more trained troops than troops.
  return std::min<i32>(i32(Trunc(total * double(F.SenKunren[Kun1]) / 100.0)) + 1, total);
}

// Neighbours of the fallen city still held by the loser score twice their size. A single such
// neighbour wins outright. With none, a random city of his is drawn, or 0 when he has no other.
// Ties keep the lowest-numbered city, since only a strictly larger total replaces best.
int KetteiSinHonkyo() {
  const int loser = F.HaibokuKun, fallen = F.SelTo;
  auto owned = [loser](int c) { return IsToshi(c) && F.ToshiKun[c] == loser; };
  int score[kToshiLast + 1] = {};
  bool near[kToshiLast + 1] = {};
  int count = 0, only = 0;
  for (int i = 0; i < 4; ++i) {
    const int n = F.ToshiRinsetsu[i][fallen];
    if (!owned(n) || n == fallen) continue;
    score[n] = 2 * F.ToshiKibo[n];
    near[n] = true;
    ++count;
    only = n;
  }
  if (count == 1) return only;
  if (count == 0) {
    bool any = false;
    for (int c = 1; c <= kToshiLast; ++c) any = any || (owned(c) && c != fallen);
    if (!any) return 0;
    // The check above guarantees that a qualifying city exists, so the draws stop.
    for (;;) {
      const int c = Rng().Between1And(kToshiLast);
      if (owned(c) && c != fallen) return c;
    }
  }
  // Several: the one whose own neighbourhood of the loser's cities is the largest and richest.
  int best = 0;
  for (int c = 1; c <= kToshiLast; ++c) {
    if (!near[c]) continue;
    int total = score[c];
    for (int i = 0; i < 4; ++i) {
      const int n = F.ToshiRinsetsu[i][c];
      // A neighbour of size 5 beside owned cities of sizes 3 and 4 scores 10 + 103 + 104 = 217.
      // The loser's recorded capital is never counted.
      if (owned(n) && n != F.KunHonkyo[loser]) total += 100 + F.ToshiKibo[n];
    }
    score[c] = total;
    if (best == 0 || total > score[best]) best = c;
  }
  return best;
}

void SengoDataHenkou() {
  const int kou = F.KouKun, shu = F.ShuKun, code = F.SenKekka;
  // Gold moves before the city counts change, so the share is divided over the loser's cities
  // including the fallen one.
  if (CityTaken(code)) {
    SengoKaneIdou();
    ++F.KunToshiSuu[kou];
    --F.KunToshiSuu[shu];
    if (F.KunToshiSuu[shu] > 0) Heisi_wo_Kaiko();
    AvKaihatsu(kou, shu, F.SelTo);
    AvSihai(kou);
    // A city taken with its wall at 0 gets half its maximum back.
    if (F.ToshiJouheki[F.SelTo] == 0) F.ToshiJouheki[F.SelTo] = i16(F.ToshiJouhekiMax[F.SelTo] / 2);
    F.ToshiKun[F.SelTo] = u8(kou);
    if (kou == F.MyKun) F.ToshiJouhouFlg[F.SelTo] = 1;
    ResetKyori(F.SelTo);
    if (code == 41 || code == 51) {
      F.KunHonkyo[shu] = F.SinHonkyo;
      ResetKyori(F.SinHonkyo);
    }
    if (code == 40 || code == 50) {
      F.KunHonkyo[shu] = 0;
      F.KunSeizon[shu] = 0;
    }
    for (int k : {kou, shu}) {
      CountKyori(k);
      CountEnkyori(k);
    }
  }
  HoryoFumanUP(kou, shu);
  HoryoFumanUP(shu, kou);
  for (int k : {kou, shu}) F.KunKunrenHei[k] = ReKunren(k);
  MeiseiZougen(code, F.ShouriKun, F.HaibokuKun);
  Recount(kou);
  SortBusho(shu);
  // Codes 40 and 50 end the loser (KunSeizon 0), so he is sorted but not recounted.
  if (code != 40 && code != 50) Recount(shu);
  for (int k = 1; k <= kKunLast; ++k)
    if (F.KunBushoSuu[k] > 0) SetTarget(k);
  SearchSaijaku();
}

int NokorinoSengoshoriEE() {
  if (F.SenKekka != 50) return 0;
  const int fallen = F.ShuKun;
  Hourou(fallen);
  F.TurnSuu = u8(F.TurnSuu - 1);
  ClearKunshuData(fallen);
  return fallen;
}

}  // namespace velmora
