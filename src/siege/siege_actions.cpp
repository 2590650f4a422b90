#include "siege/siege_actions.h"

#include <algorithm>
#include <cstdint>

#include "field/combat.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

using i64 = std::int64_t;

// The command rating of the general in army slot s of lord kun; an empty slot rates 0.
int Shogun(int s, int kun) {
  const int bu = F.ButaiBu[s][kun];
  return IsBusho(bu) ? F.BuShogun[bu] : 0;
}

i32 Wall() { return F.ToshiJouheki[F.SelTo]; }

// What the wall's defenders cost the attackers in a day of assault, force or gate alike: the
// garrison counts as at least 500 and at most 3000 men, however many there are.
i32 AssaultLosses() {
  const i64 b = std::clamp<i64>(F.ShutsuHei[F.ShuKun], 500, 3000);
  const auto& t = F.KoujouKou;
  return i32(b * (t[2] + t[4] + 18) * t[7] / (i64(t[8]) * 100 + 1200));
}

void ApplyAttackerLosses(i32 losses) {
  F.UchiteKun = F.ShuKun;
  F.HigaiKun = F.KouKun;
  F.Higai[F.KouKun] = losses;
  HeisiShometsu();
}

}  // namespace

i32 ButaikaJH(i32 Hei, i32 Tani) {
  if (Hei <= 0 || Tani <= 0) return 0;
  return i32((i64(Hei) + Tani - 1) / Tani);
}

void KoujouHensuu() {
  HensuuHosei("shiki");
  const int kou = F.KouKun, shu = F.ShuKun;
  auto& t = F.KoujouKou;
  t[1] = Shogun(1, kou);
  t[2] = Shogun(1, shu);
  t[3] = F.ShikiMeter[kou];
  t[4] = F.ShikiMeter[shu];
  t[5] = Wall() / 250 + 2;
  t[6] = Wall() / 200 + 1;
  t[7] = std::max(ButaikaJH(F.ShutsuHei[kou], 1000), 10);
  t[8] = Shogun(1, kou) + Shogun(2, kou) + Shogun(3, kou);
}

void KoujouKougeki() {
  const auto& t = F.KoujouKou;
  // A higher wall shelters the garrison: its term divides the attackers' blow.
  const i32 defenders = i32(i64(t[1] + 4) * t[3] * 10 / (t[6] + 5));
  ApplyAttackerLosses(AssaultLosses());
  F.UchiteKun = F.KouKun;
  F.HigaiKun = F.ShuKun;
  F.Higai[F.ShuKun] = defenders;
  SiroHeisiShometsu();
}

void KoujouJoumon() {
  const auto& t = F.KoujouKou;
  const i32 damage = i32(i64(t[1] + 4) * t[3] / 4);
  const i32 losses = AssaultLosses();
  // The gate is battered, not its defenders: the garrison loses no one.
  F.ToshiJouheki[F.SelTo] = i16(std::max<i32>(Wall() - damage, 0));
  ApplyAttackerLosses(losses);
}

void KoujouHyourou() {
  const int shu = F.ShuKun;
  const int d = F.KoujouKou[1] / 2 + Rng().Between1And(4);
  F.Shiki[shu] = i16(std::max(F.Shiki[shu] - d, 0));
  HensuuHosei("shiki");
}

void SiroHeisiShometsu() {
  const int shu = F.ShuKun;
  F.HigaiKun = u8(shu);
  while (F.Higai[shu] > 0 && F.ShutsuHei[shu] > 0) {
    --F.ShutsuHei[shu];
    --F.GamenHei[shu];
    --F.Higai[shu];
    ++F.SishaSuu[1];
    SishaFuriwake2();
    if (F.GamenHei[shu] > 0) continue;
    // The men on the wall are spent: the next of the garrison climb up, at most 1000 at a time.
    if (const auto used = CurrentLossView().frontUsedUp) used(shu);
    F.HyoujiHei[2] = F.ShutsuHei[shu];
    F.GamenHei[shu] = i16(std::min<i32>(F.ShutsuHei[shu], 1000));
  }
  // Losses beyond the last defender fall on no one.
  F.Higai[shu] = 0;
}

i16 CountKJAt() {
  const int shu = F.ShuKun;
  // Unlike the morale class, a garrison at morale 0 still counts once.
  const i64 strength = i64(Shogun(1, shu) + 4) * (Wall() / 250 + 2) * (F.Shiki[shu] / 20 + 1) *
                       ButaikaJH(F.ShutsuHei[F.KouKun], 1000);
  // A huge attacking army would overflow the old 16-bit figure; it is held at its top.
  return i16(std::clamp<i64>(strength, 0, 32767));
}

}  // namespace velmora
