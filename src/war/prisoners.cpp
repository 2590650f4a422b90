/*
 * Decides what becomes of the generals and troops captured in a war. HokakuEE takes the beaten
 * side's generals into the winner's prisoner list, with HokakuSeihi deciding each by result code
 * and a random draw, and DeleteHoryo closes the roster gaps. HoryoShoriChuuEE then walks both
 * lords, winner first. It handles each lord's captured troops and then each captured general,
 * choosing with the Algo functions and acting through the Shoguu functions. Those read HoryoKun,
 * HoryoAiteKun and HoryoNo, which must be set before they are called.
 */
#include "state/war_fields.h"
#include "war/prisoners.h"

#include "campaign/discontent.h"
#include "campaign/fame.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/lists.h"
#include "state/roster_bounds.h"
#include "war/war_results.h"

namespace velmora {
namespace {

bool ArmyWipedOut(int code) { return code == 2 || code == 12 || code == 22 || code == 32; }
bool Retreat(int code) {
  return code == 7 || code == 17 || code == 27 || code == 37 || (code >= 81 && code <= 84);
}

// Caught with a chance of 3 in (ratings sum + 4): a general with all ratings 0 is always caught,
// one whose ratings sum to 26 in 1 of 10.
bool Cornered(int bu) {
  return 3 >= Rng().Between1And(F.BuShogun[bu] + F.BuGunshi[bu] + F.BuBuyuu[bu] + 4);
}

// General bu goes to the winner's prisoners; the caller empties his old place when he does.
bool Take(int bu) { return TakePrisoner(F.ShouriKun, bu); }

int LordOf(int kun) { return F.KunBu[kun]; }

}  // namespace

bool TakePrisoner(int captor, int bu) {
  // Entries run from 1, and index 0 stays unused. A full list refuses the prisoner and returns
  // false.
  if (F.HokakuSuu[captor] >= int(F.HokakuBu.size()) - 1) return false;
  F.HokakuBu[++F.HokakuSuu[captor]][captor] = i16(bu);
  return true;
}

bool HokakuSeihi(int Bu1) {
  const int code = F.SenKekka;
  // Status 1 is never taken, and codes 61..80 take nobody.
  if (!IsBusho(Bu1) || F.BuMibun[Bu1] == 1 || (code >= 61 && code <= 80)) return false;
  if (CityTaken(code)) {
    // In a fallen city only the officials are caught, unless it was the capital, where
    // everyone is.
    const bool capital = F.SelTo == F.KunHonkyo[F.ShuKun];
    if (F.BuMibun[Bu1] == 3) {
      // A BuTousou of 0 makes e 0, which no draw of at least 1 matches, so such a general is never
      // caught.
      const int e = int(Floor(Rng().Rnd() * F.BuTousou[Bu1]));
      return e >= Rng().Between1And(capital ? 3 : 5);
    }
    return capital && Cornered(Bu1);
  }
  if (ArmyWipedOut(code)) return Cornered(Bu1);
  // A general with no ratings at all cannot get away.
  if (Retreat(code))
    return 1 >= Rng().Between1And(F.BuShogun[Bu1] + F.BuGunshi[Bu1] + F.BuBuyuu[Bu1]);
  return false;
}

void HokakuEE() {
  const int loser = F.HaibokuKun;
  if (!IsKunshu(loser) || !IsKunshu(F.ShouriKun)) return;
  // In the field only army slots 1..8 are searched. At the walls the city lord in slot 9 and then
  // the roster are searched, leaving zeros that DeleteHoryo closes.
  if (IsFieldBattle()) {
    for (int s = 1; s <= 8; ++s) {
      const int bu = F.ButaiBu[s][loser];
      if (HokakuSeihi(bu) && Take(bu)) F.ButaiBu[s][loser] = 0;
    }
    return;
  }
  if (loser != F.ShuKun) return;  // an attacker beaten at the walls leaves nobody behind
  const int joushu = F.ButaiBu[9][loser];
  if (HokakuSeihi(joushu) && Take(joushu)) F.ButaiBu[9][loser] = 0;
  for (int p = 1; p <= KunBushoCount(loser); ++p) {
    const int bu = F.KunBusho[p][loser];
    if (bu != 0 && HokakuSeihi(bu) && Take(bu)) F.KunBusho[p][loser] = 0;
  }
  DeleteHoryo();
}

void DeleteHoryo() {
  const int k = F.HaibokuKun;
  if (!IsKunshu(k)) return;
  // Each gap takes the last entry; the walk covers the last position too, so no gap is left.
  int p = 1;
  while (p <= KunBushoCount(k)) {
    if (F.KunBusho[p][k] != 0) {
      ++p;
      continue;
    }
    const int last = KunBushoCount(k);
    F.KunBusho[p][k] = F.KunBusho[last][k];
    F.KunBusho[last][k] = 0;
    --F.KunBushoSuu[k];
  }
}

void HoryoFumanUP(int Kun1, int Kun2) {
  // Discontent rises by a tenth of BuFumanGen, rounded half to even, plus 10 for each point the
  // captor's BuJintoku exceeds the other's. BuFumanGen 25 with a difference of 2 adds 2 + 20.
  const int virtue = F.BuJintoku[LordOf(Kun1)] - F.BuJintoku[LordOf(Kun2)];
  for (int p = 1; p <= F.HokakuSuu[Kun1]; ++p) {
    const int bu = F.HokakuBu[p][Kun1];
    if (bu == 0) continue;
    // Left above his limit on purpose: a prisoner near the end of his patience is easily won.
    F.BuFuman[bu] = i16(F.BuFuman[bu] + RoundHalfEven(F.BuFumanGen[bu] / 10.0) +
                        (virtue > 0 ? 10 * virtue : 0));
  }
}

// The cost c is a tenth of the troops. A lord who would be left under 2000 gold hands them over
// (27), so 6000 troops with 2500 gold gives 27. Otherwise a draw of 1..6 against BuJintoku chooses
// 28 over 26.
u8 HoryoHeiAlgo() {
  const int k = F.HoryoKun;
  const i32 c = i32(RoundHalfEven(F.HoryoHei[k] / 10.0));
  const int r = F.BuJintoku[LordOf(k)];
  const u8 inclined = r >= Rng().Between1And(6) ? 28 : 26;
  return F.KunKane[k] - c >= 2000 ? inclined : 27;
}

// Weak or non-fighting generals whom TouyouSeihi approves get 23. The rest get 24 with a chance of
// (r+4)² in 100, which is 49 with r 3 and certain from r 6, and 25 otherwise.
u8 HoryoBushoAlgo() {
  const int k = F.HoryoKun;
  const int bu = F.HokakuBu[F.HoryoNo][k];
  if (k == F.HaibokuKun && F.SenKekka == 50) return 26;
  const bool fighter = (F.BuMibun[bu] == 2 || F.BuMibun[bu] == 4) &&
                       (F.BuShogun[bu] > 2 || F.BuBuyuu[bu] > 3);
  if (!fighter && TouyouSeihi(bu, F.HoryoAiteKun) == 1) return 23;
  const int r = F.BuJintoku[LordOf(k)];
  return (r + 4) * (r + 4) >= Rng().Between1And(100) ? 24 : 25;
}

// Returns 38, 39 or 40 for the message of the choice made, or 0 when it could not be afforded or
// had nobody to go to. Under 26 the troops' training share uses the other lord's SenKunren.
int HoryoHeiShoguu(int PC) {
  const int k = F.HoryoKun, other = F.HoryoAiteKun;
  const i32 h = F.HoryoHei[k];
  const i32 c = i32(RoundHalfEven(h / 10.0));
  switch (PC) {
    case 26:
      if (F.KunKane[k] < c) return 0;
      F.KunKougekiHei[k] += h;
      F.KunKunrenHei[k] += i32(Trunc(h * double(F.SenKunren[other]) / 100.0));
      ReHei(k);
      F.KunKane[k] -= c;
      F.HoryoHei[k] = 0;
      return 38;
    case 27:
      // Nobody to let them go to when the other lord is gone.
      if (F.SenKekka == 50 || F.SenKekka == 40 || F.KunToshiSuu[other] == 0) return 0;
      F.KunKougekiHei[other] += h;
      F.KunKunrenHei[other] += i32(Trunc(h * double(F.SenKunren[other]) / 100.0));
      ReHei(other);
      F.HoryoHei[k] = 0;
      return 39;
    case 28:
      if (F.KunKane[k] < c) return 0;
      F.KunKane[k] -= c;
      AddMeisei(k, 3);
      F.HoryoHei[k] = 0;
      return 40;
    default: return 0;
  }
}

// Under 23 a computer lord with a KunBu takes the general outright, sending him home when the
// roster is full. Others take him only with TouyouSeihi's approval; otherwise HoryoShoguuMi
// becomes 0 and 49 leaves him in the list. Each other case empties his place.
int HoryoBushoShoguu(int intShoriFlg) {
  const int k = F.HoryoKun, other = F.HoryoAiteKun;
  i16& place = F.HokakuBu[F.HoryoNo][k];
  const int bu = place;
  if (!IsBusho(bu)) return 0;
  F.SelBu = u8(bu);
  auto goHome = [&](int mode) {
    // A full roster turns him back: he stays a prisoner rather than vanish.
    if (!AppendKunBusho(F, other, bu)) return 0;
    place = 0;
    F.HoryoShoguuMi = -1;
    return mode;
  };
  switch (intShoriFlg) {
    case 23:
      if (F.KunBu[k] != 0 && k != F.MyKun) {
        if (!AppendKunBusho(F, k, bu)) return goHome(42);
        F.BuFuman[bu] = 0;
        place = 0;
        return 41;
      }
      if (TouyouSeihi(bu, other) == 1 && AppendKunBusho(F, k, bu)) {
        F.BuFuman[bu] = 0;
        place = 0;
        return 41;
      }
      F.HoryoShoguuMi = 0;
      return 49;
    case 24: return goHome(42);
    case 25:
      F.BuFuman[bu] = 0;
      F.BuKyuyou[bu] = 0;
      place = 0;
      F.HoryoShoguuMi = -1;
      AddMeisei(k, -3);
      return 43;
    case 26: return goHome(44);
    default: return 0;
  }
}

std::vector<PrisonerFate> HoryoShoriChuuEE() {
  std::vector<PrisonerFate> fates;
  for (int k : {int(F.KouKun), int(F.ShuKun)}) F.HoryoHei[k] = ButaikaHH(k);
  // With no winner recorded, the attacking lord goes first.
  const int first = F.ShouriKun != 0 ? F.ShouriKun : F.KouKun;
  const int second = first == F.KouKun ? F.ShuKun : F.KouKun;
  for (int k : {first, second}) {
    F.HoryoKun = i16(k);
    F.HoryoAiteKun = i16(k == first ? second : first);
    // Fewer than 1000 captured troops are left unhandled.
    if (F.HoryoHei[k] > 999) HoryoHeiShoguu(HoryoHeiAlgo());
    for (F.HoryoNo = 1; F.HoryoNo <= F.HokakuSuu[k]; ++F.HoryoNo) {
      const int bu = F.HokakuBu[F.HoryoNo][k];
      if (bu == 0) continue;
      const int mode = HoryoBushoShoguu(HoryoBushoAlgo());
      if (mode != 0) fates.push_back({bu, k, mode});
    }
  }
  // Generals who joined or went home were appended to rosters, so both are sorted once at the end.
  SortBusho(F.KouKun);
  SortBusho(F.ShuKun);
  return fates;
}

}  // namespace velmora
