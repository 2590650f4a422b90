#include "campaign/economy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

// The policy levels as the growth formulas weigh them: off 0, low 1, high 3.
struct Policies {
  int governance, conscription, walls, training;
};

Policies PoliciesOf(int k) {
  return {F.KunNaisei[1][k], F.KunNaisei[2][k], F.KunNaisei[3][k], F.KunNaisei[4][k]};
}

// Gold is summed wide and kept inside its field: a fortune never wraps round to a debt.
std::int32_t ClampToI32(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

void GrowControl(int k, const Policies& p, double S, double C) {
  const std::int64_t g = std::min<std::int64_t>(Trunc(S / 4 / C + 3) * p.governance,
                                                p.governance * 10);
  F.KunSihai[k] = i16(std::min<std::int64_t>(F.KunSihai[k] + g, 100));
}

void GrowDevelopment(int k, double S, double C) {
  const std::int64_t e = std::min<std::int64_t>(RoundHalfEven((S / C + 10) / 2), 20);
  F.KunKaihatsu[k] = i16(std::min<std::int64_t>(F.KunKaihatsu[k] + e, 100));
}

void GrowWalls(int k, const Policies& p, double S, double C) {
  const std::int64_t w = RoundHalfEven((S / C + 20) * p.walls / 2);
  for (int x = 1; x <= kToshiLast; ++x) {
    if (F.ToshiKun[x] != k) continue;
    const std::int64_t walls = F.ToshiJouheki[x] + w;
    F.ToshiJouheki[x] = i16(std::min<std::int64_t>(walls, F.ToshiJouhekiMax[x]));
  }
}

void GrowTraining(int k, const Policies& p, double B) {
  const std::int64_t t =
      RoundHalfEven(B * p.training * 20 + double(F.KunSouHei[k]) / 100 * p.training * 3);
  F.KunKunrenHei[k] = ClampToI32(std::min<std::int64_t>(F.KunKunrenHei[k] + t, F.KunKunrenMax[k]));
}

void Conscript(int k, const Policies& p, double B, int C) {
  std::int64_t conscripts = RoundHalfEven(p.conscription * B / 2 * C * 20 + p.conscription * C * 200);
  // One in a hundred conscripts comes trained, whether or not the ceiling then turns them away.
  F.KunKunrenHei[k] = ClampToI32(F.KunKunrenHei[k] + RoundHalfEven(double(conscripts) * 0.01));
  conscripts = std::min<std::int64_t>(conscripts, std::int64_t(C) * p.conscription * 750);

  // At or above his ceiling a lord sheds the excess, with conscription off as well.
  const std::int64_t before = F.KunSouHei[k];
  if (before + conscripts >= F.KunHeiMax[k]) {
    conscripts = F.KunHeiMax[k] - before;
    F.KunSouHei[k] = F.KunHeiMax[k];
  } else {
    F.KunSouHei[k] = ClampToI32(before + conscripts);
  }

  // Conscripts join the garrison and shed troops leave it; what the garrison cannot give up
  // leaves the attack troops, and no pool goes below 0.
  std::int64_t garrison = F.KunShubiHei[k] + conscripts;
  if (garrison < 0) {
    F.KunKougekiHei[k] = ClampToI32(std::max<std::int64_t>(F.KunKougekiHei[k] + garrison, 0));
    garrison = 0;
  }
  F.KunShubiHei[k] = ClampToI32(garrison);
  // Trained troops never outnumber the troops.
  const std::int64_t total = std::int64_t(F.KunKougekiHei[k]) + F.KunShubiHei[k];
  F.KunKunrenHei[k] = ClampToI32(std::min<std::int64_t>(F.KunKunrenHei[k], total));

  // Every thousand conscripts costs a point of control, and every thousand shed gives one back.
  const std::int64_t control = F.KunSihai[k] - conscripts / 1000;
  F.KunSihai[k] = i16(std::clamp<std::int64_t>(control, 0, 100));
}

}  // namespace

void UpPara(int kun) {
  if (!IsKunshu(kun) || F.KunToshiSuu[kun] <= 0) return;
  const Policies p = PoliciesOf(kun);
  const double S = F.KunSeisaiGoukei[kun];
  const double B = F.KunBuyuuGoukei[kun];
  const int C = F.KunToshiSuu[kun];
  GrowControl(kun, p, S, C);
  GrowDevelopment(kun, S, C);
  GrowWalls(kun, p, S, C);
  GrowTraining(kun, p, B);
  Conscript(kun, p, B, C);
}

void ZeiAndKyuryo(int kun) {
  if (!IsKunshu(kun)) return;
  const int capital = F.KunHonkyo[kun];
  std::int64_t yield = 0;
  for (int x = 1; x <= kToshiLast; ++x) {
    if (F.ToshiKun[x] != kun) continue;
    yield += RoundHalfEven(double(F.ToshiKibo[x]) * F.ZeiRitsu[x][capital] * F.KunKaihatsu[kun] /
                           100);
  }
  const std::int64_t m = std::int64_t(F.KunSihai[kun]) * 2 + 100;
  const std::int64_t income = Trunc(double(yield) * double(m) / 100) +
                              RoundHalfEven(double(F.KunKibo[kun]) * double(m) / 10) +
                              std::int64_t(F.BuJintoku[F.KunBu[kun]]) * 100;
  const std::int64_t soldiersPay =
      (std::int64_t(F.KunKougekiHei[kun] / 1000) + F.KunShubiHei[kun] / 1000) * 50;
  const std::int64_t retainersPay = std::int64_t(std::max(F.KunBushoSuu[kun] - 1, 0)) * 10;
  const bool player = kun == F.MyKun;
  if (player) {
    F.ZeiHoukoku[0] = ClampToI32(income);
    F.ZeiHoukoku[1] = ClampToI32(soldiersPay);
    F.ZeiHoukoku[2] = ClampToI32(retainersPay);
  }

  // Development is spent by every collection, paid or not.
  F.KunKaihatsu[kun] = 0;
  if (soldiersPay + retainersPay < income + F.KunKane[kun]) {
    F.KunKane[kun] = ClampToI32(F.KunKane[kun] + income - soldiersPay - retainersPay);
    return;
  }

  // He cannot pay (equal counts as cannot): he keeps the income, pays nothing, and half his
  // troops desert while his generals' discontent rises.
  if (player) F.ZeiHoukoku[1] = F.ZeiHoukoku[2] = 0;
  F.KunKane[kun] = ClampToI32(F.KunKane[kun] + income);
  for (int i = 2; i <= KunBushoCount(kun); ++i) {
    const int b = F.KunBusho[i][kun];
    F.BuFuman[b] = i16(std::min(F.BuFuman[b] + 30, int(F.BuFumanGen[b])));
  }
  const std::int32_t deserters = F.KunSouHei[kun] / 2;
  if (F.KunKougekiHei[kun] < deserters) {
    F.KunShubiHei[kun] = std::max(F.KunShubiHei[kun] - (deserters - F.KunKougekiHei[kun]), 0);
    F.KunKougekiHei[kun] = 0;
  } else {
    F.KunKougekiHei[kun] -= deserters;
  }
  F.KunSouHei[kun] /= 2;
  F.KunKunrenHei[kun] /= 2;
  ReHei(kun);
}

void AvKaihatsu(int A, int D, int T) {
  if (!IsKunshu(A) || !IsToshi(T)) return;
  std::int64_t weighted = 0;
  for (int x = 1; x <= kToshiLast; ++x)
    if (F.ToshiKun[x] == A) weighted += std::int64_t(F.ToshiKibo[x]) * F.KunKaihatsu[A];
  const int formerDevelopment = IsKunshu(D) ? F.KunKaihatsu[D] : 0;
  weighted += std::int64_t(F.ToshiKibo[T]) * formerDevelopment;
  F.KunKibo[A] += F.ToshiKibo[T];
  if (F.KunKibo[A] > 0) F.KunKaihatsu[A] = i16(weighted / F.KunKibo[A]);
}

void AvSihai(int A) {
  if (!IsKunshu(A) || F.KunToshiSuu[A] <= 0) return;
  const std::int64_t cities = F.KunToshiSuu[A];
  F.KunSihai[A] = i16((std::int64_t(F.KunSihai[A]) * (cities - 1) + 30) / cities);
}

}  // namespace velmora
