#include "campaign/schemes.h"

#include <algorithm>
#include <vector>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void Kousakusha() {
  const int k = F.MyKun;
  F.Kousakusha = {};
  F.KousakushaNo = 0;
  if (!IsKunshu(k)) return;
  const int others = KunBushoCount(k) - 1;
  std::vector<int> list(std::size_t(std::max(others, 0)) + 1, 0);
  for (int i = 1; i <= others; ++i) list[std::size_t(i)] = F.KunBusho[i + 1][k];
  for (int i = 1; i <= others; ++i) {
    const int r = Rng().Between1And(others);
    std::swap(list[std::size_t(i)], list[std::size_t(r)]);
  }
  const int volunteers = Rng().Between1And(3);
  for (int i = 1; i <= volunteers && i <= others; ++i)
    F.Kousakusha[std::size_t(i)] = u8(list[std::size_t(i)]);
}

int KousakushaNow() {
  return F.KousakushaNo >= 1 && F.KousakushaNo <= 4 ? F.Kousakusha[F.KousakushaNo] : 0;
}

int KousakuSeihi() {
  const int a = KousakushaNow();
  if (F.BuKousaku[a] < Rng().Between1And(10)) return kModeSchemeFailed;
  // Soldiers raid; the others go for the walls.
  return F.BuMibun[a] == 2 || F.BuMibun[a] == 4 ? kModeSchemeRaid : kModeSchemeWallDamage;
}

void KousakuShuugekiJikkou() {
  const int victim = F.SelKun;
  if (!IsKunshu(victim)) return;
  // Neither pool nor the trained troops go below 0, however few the raid finds.
  const std::int64_t trained =
      F.KunKunrenHei[victim] - RoundHalfEven(double(F.KunKunren[victim]) * 10);
  F.KunKunrenHei[victim] = i32(std::max<std::int64_t>(trained, 0));
  F.KunShubiHei[victim] = std::max(F.KunShubiHei[victim] - 1000, 0);
  // The training percentage is whole, so the trained troops taken can fall short of the 1000
  // troops raided: never more trained troops than troops.
  F.KunKunrenHei[victim] =
      std::min(F.KunKunrenHei[victim], F.KunKougekiHei[victim] + F.KunShubiHei[victim]);
  ReHei(victim);
  CountData(victim);
  CountHeiryoku(victim);
}

void KousakuJouhekiJikkou() {
  const int city = F.SelTo;
  if (!IsToshi(city)) return;
  const int damage = Rng().Between1And(21) + 29;  // 30..50
  // Walls already below 10 are not raised to it.
  const int walls = F.ToshiJouheki[city];
  F.ToshiJouheki[city] = i16(std::min(walls, std::max(walls - damage, 10)));
  CountData(F.ToshiKun[city]);
}

namespace {

// Aims at NowKun's target: false when he has none.
bool AimAtTarget() {
  const int t = IsKunshu(F.NowKun) ? F.KunMokuhyou[F.NowKun] : 0;
  F.SelTo = u8(IsToshi(t) ? t : 0);
  F.SelKun = u8(IsToshi(t) ? F.ToshiKun[t] : 0);
  return IsToshi(t) && IsKunshu(F.SelKun);
}

}  // namespace

void KousakuShuugeki(int phase) {
  if (phase == 0) {
    F.Kahi = AimAtTarget() && F.KunToshiHei[F.SelKun] > 0 ? 1 : 0;
    return;
  }
  KousakuShuugekiJikkou();
}

void KousakuJouheki(int phase) {
  if (phase == 0) {
    F.Kahi = AimAtTarget() && F.ToshiJouheki[F.SelTo] > 9 ? 1 : 0;
    return;
  }
  KousakuJouhekiJikkou();
}

int KousakuShori() {
  const bool raid = Rng().Between1And(2) == 1;
  void (*effect)(int) = raid ? KousakuShuugeki : KousakuJouheki;
  effect(0);
  if (F.Kahi == 0) return 0;
  effect(1);
  return raid ? kModeSchemeRaid : kModeSchemeWallDamage;
}

}  // namespace velmora
