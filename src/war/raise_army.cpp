// A computer lord's army raised by rules, a relief force, and the side made ready to march.
#include "war/raise_army.h"

#include "campaign/discontent.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// General bu goes into army slot `slot` of JunbiKun and leaves his roster.
void ToSlot(int slot, int bu) {
  const int kun = F.JunbiKun;
  F.ButaiBu[slot][kun] = i16(bu);
  // A zero only clears the slot, and no roster is touched.
  if (bu == 0) return;
  // FindKunBusho gives 0 when he is not on JunbiKun's roster, and the roster is then left as it
  // is.
  const int p = FindKunBusho(F, kun, bu);
  if (p != 0) RemoveKunBushoAt(F, kun, p);
}

// A fresh candidate list of the given statuses, sorted by `code`.
void Candidates(std::initializer_list<int> statuses, int code) {
  // The count is reset so that candidates from an earlier post are not carried over.
  F.GaitouSuu = 0;
  for (int status : statuses) GaitouKuwae(status);
  SortGaitou(code);
}

int Picked(int i) { return F.GaitouBu[F.GaitouSentaku[i]]; }

void ChooseStrategist() {
  Candidates({6, 5}, 71);
  GaitouRandom(1);
  ToSlot(4, Picked(1));
}

}  // namespace

int KetteiTaisho() {
  const int kun = F.JunbiKun;
  const bool attacker = kun == F.KouKun;
  // An attacking lord who is not fully rested (BuKyuyou under 6) always sends a general.
  if (attacker && F.BuKyuyou[F.KunBu[kun]] < 6) return 2;
  if (ShogunSuu(kun, attacker ? 1 : 0) <= 2) return 1;
  // A roll of 1..6 above the lord's generalship hands the command to a general. With BuShogun 4,
  // only 5 or 6 does, a chance of 2 in 6; from 6 up, the lord always leads.
  return Rng().Between1And(6) > F.BuShogun[F.KunBu[kun]] ? 2 : 1;
}

int KetteiJoushu() {
  const int kun = F.JunbiKun;
  // Defending his own capital, the lord holds the walls himself.
  if (F.SelTo == F.KunHonkyo[kun]) return 1;
  return ShogunSuu(kun, 0) < 2 ? 0 : 2;
}

void SelectSBusho() {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun)) return;
  const bool attacker = kun == F.KouKun;
  if (!attacker) {
    F.GaitouSuu = 0;
    switch (KetteiJoushu()) {
      case 1: F.ButaiBu[9][kun] = i16(F.KunBu[kun]); break;  // he stays on his roster too
      case 2:
        // Status-4 generals are sorted by generalship (code 70).
        Candidates({4}, 70);
        // Never the best of them: he is wanted in the field.
        if (F.GaitouSuu >= 2) ToSlot(9, F.GaitouBu[Rng().Between1And(F.GaitouSuu - 1) + 1]);
        else F.ButaiBu[9][kun] = 0;
        break;
      default: F.ButaiBu[9][kun] = 0; break;
    }
  }
  // A defender who does not sortie keeps only his city lord in slot 9, so slots 1..8 are emptied
  // and no one else is chosen.
  if (!attacker && !F.ShutsugekiFlg) {
    for (int s = 1; s <= 8; ++s) F.ButaiBu[s][kun] = 0;
    return;
  }
  // Each general chosen leaves the roster, so a later post never draws him again.
  ChooseStrategist();
  if (KetteiTaisho() == 1) {
    ToSlot(1, F.KunBu[kun]);
  } else {
    Candidates({4, 6}, 68);
    GaitouRandom(1);
    ToSlot(1, Picked(1));
  }
  // When no commander was found, the strategist takes the command and slot 4 is drawn again from
  // those still on the roster.
  if (F.ButaiBu[1][kun] == 0 && F.ButaiBu[4][kun] != 0) {
    F.ButaiBu[1][kun] = F.ButaiBu[4][kun];
    ChooseStrategist();
  }
  // Both wings are drawn from generals of status 4 or 6, ranked by the code-100 key.
  Candidates({4, 6}, 100);
  GaitouRandom(2);
  const int left = Picked(1), right = Picked(2);
  ToSlot(2, left);
  ToSlot(3, right);
  // Four officers are drawn from status 4 or 2, ranked by valour (code 72).
  Candidates({4, 2}, 72);
  GaitouRandom(4);
  int officers[4];
  for (int i = 0; i < 4; ++i) officers[i] = Picked(i + 1);
  for (int i = 0; i < 4; ++i) ToSlot(5 + i, officers[i]);
}

void KetteiSButai() {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun)) return;
  const bool attacker = kun == F.KouKun;
  F.ShutsuHei[kun] = CountShei();
  SelectSBusho();
  if (attacker) {
    // The attacker pays one gold for each 10 soldiers, rounded half to even. 2350 soldiers cost
    // 235, and 2345 cost 234.
    F.KunKougekiHei[kun] -= F.ShutsuHei[kun];
    F.KunKane[kun] -= i32(RoundHalfEven(F.ShutsuHei[kun] / 10.0));
  } else {
    // A city without defence troops still holds out with a token garrison.
    if (F.KunShubiHei[kun] == 0) F.KunShubiHei[kun] = 50;
    // The field troops are parked in GoryuuHei. ShutsuHei becomes one city's share of the
    // garrison: 3000 over 3 cities leaves 1000 on the walls.
    F.GoryuuHei[kun] = F.ShutsuHei[kun];
    F.KunKougekiHei[kun] -= F.GoryuuHei[kun];
    F.RoujouHei[kun] = F.KunToshiSuu[kun] > 0 ? F.KunShubiHei[kun] / F.KunToshiSuu[kun] : 0;
    F.ShutsuHei[kun] = F.RoujouHei[kun];
    F.KunShubiHei[kun] -= F.RoujouHei[kun];
  }
  F.SenHeiKei[kun] = F.KunKougekiHei[kun] + F.KunShubiHei[kun];

  // Arrows, one for each thousand in the field a round, while a quarter of the gold lasts.
  const int n = (attacker ? F.ShutsuHei[kun] : F.GoryuuHei[kun]) / 1000;
  const i32 limit = i32(RoundHalfEven(F.KunKane[kun] * 3 / 4.0));
  for (int round = 0; round < 100 && F.Yumiya[kun] < 99; ++round) {
    // Each round costs 10 per thousand troops. It is bought only while gold, less KunNaiseiHi and
    // that cost, stays at or above three quarters of the starting gold. With 4000 gold, 500 to
    // keep and n of 3, buying stops once gold falls below 3530. Under 1000 troops, n is 0 and
    // nothing is bought.
    if (F.KunKane[kun] - F.KunNaiseiHi[kun] - 10 * n < limit) break;
    for (int i = 0; i < n && F.Yumiya[kun] < 99; ++i) {
      ++F.Yumiya[kun];
      F.KunKane[kun] -= 10;
    }
  }
  // The defender's morale is set later, in SentouJunbiEE.
  if (attacker) CountShiki(kun, 1);
  // The commander's unit plus each filled wing gives 1 to 3 units.
  F.ButaiSuu[kun] = i16(1 + (F.ButaiBu[2][kun] != 0) + (F.ButaiBu[3][kun] != 0));
}

int EngunCheck() {
  const int own = F.JunbiKun;
  const int enemy = own == F.KouKun ? F.ShuKun : F.KouKun;
  if (!IsKunshu(own) || !IsToshi(F.SelTo)) return 0;
  int candidates[kKunLast];
  int count = 0;
  for (int k = 1; k <= kKunLast; ++k) {
    // Only an ally of this side who is not also allied with the enemy qualifies.
    if (k == own || k == enemy || F.Doumei[own][k] != 1 || F.Doumei[enemy][k] == 1) continue;
    if (!IsToshi(F.KunHonkyo[k]) || F.ToshiKyori[F.SelTo][F.KunHonkyo[k]] > 20) continue;
    candidates[count++] = k;
  }
  if (count == 0) return 0;
  const int ally = candidates[Rng().Between1And(count) - 1];
  F.EngunKun[own] = u8(ally);
  int leaders[kKunBushoBound];
  int n = 0;
  for (int p = 1; p <= KunBushoCount(ally); ++p) {
    const int bu = F.KunBusho[p][ally];
    // Generals of status 4 or 6 may lead; when there are none, the ally's lord does.
    if (F.BuMibun[bu] == 4 || F.BuMibun[bu] == 6) leaders[n++] = bu;
  }
  const int leader = n > 0 ? leaders[Rng().Between1And(n) - 1] : F.KunBu[ally];
  // The relief arrives on day 7..15 and withdraws 10..19 days later.
  F.EngunTouchaku[own] = u8(Rng().Between1And(9) + 6);
  F.EngunTettai[own] = u8(F.EngunTouchaku[own] + 10 + Rng().Between1And(10) - 1);
  F.EngunJoutai[own] = 1;
  return leader;
}

void ReadySensou() {
  const int kun = F.JunbiKun;
  if (!IsKunshu(kun)) return;
  const bool attacker = kun == F.KouKun;
  CountTandB(kun);
  F.SenKunren[kun] = F.KunKunren[kun];
  F.Kunren[kun] = i16(F.KunKunren[kun]);
  // The attacker uses ToshiKyori and the defender ToshiEnkyori; KetteiSenjou and ReadyWar compare
  // the two.
  F.SenKyori[kun] = attacker ? F.ToshiKyori[F.SelTo][F.KunHonkyo[kun]]
                             : F.ToshiEnkyori[F.SelTo][F.KunHonkyo[kun]];
  // An attacker's generals come home spent: they rest back up before they can march again.
  if (attacker) {
    for (int s = 1; s <= 8; ++s)
      if (F.ButaiBu[s][kun] != 0) F.BuKyuyou[F.ButaiBu[s][kun]] = -1;
  }
  FumanUpDown(kun);
}

void KetteiSenjou() {
  if (F.ShutsugekiFlg) {
    // The field battle (2) is chosen when the marches tie or the defender's is shorter.
    F.SenKeitai = F.SenKyori[F.KouKun] < F.SenKyori[F.ShuKun] ? 1 : 2;
  } else {
    F.SenKeitai = 3;
    F.GoryuuFlg = true;
  }
}

void ReadyWar() {
  const int shu = F.ShuKun;
  // The attacker arrives the day after his march: 5 days of march give day 6, with 25 days left.
  F.SenNichi = u8(F.SenKyori[F.KouKun] + 1);
  F.NokoriNichi = i16(31 - F.SenNichi);
  // If the field army can be in place by then, it takes the field now and the garrison returns to
  // RoujouHei.
  if (F.ShutsugekiFlg && F.SenNichi >= F.SenKyori[shu]) {
    F.GoryuuFlg = true;
    F.RoujouHei[shu] = F.ShutsuHei[shu];
    F.ShutsuHei[shu] = F.GoryuuHei[shu];
    F.GoryuuHei[shu] = 0;
  }
}

}  // namespace velmora
