#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void CountData(int Kun1) {
  if (!IsKunshu(Kun1)) return;

  std::int32_t kibo = 0;
  for (int c = 1; c <= kToshiLast; ++c) {
    if (F.ToshiKun[c] == Kun1) kibo += F.ToshiKibo[c];
  }
  F.KunKibo[Kun1] = kibo;

  // The yield is counted in the 32-bit width the game always used; what a city gives depends on
  // how far it lies from the capital, hence ZeiRitsu by capital.
  const int honkyo = IsToshi(F.KunHonkyo[Kun1]) ? F.KunHonkyo[Kun1] : 0;
  std::int32_t yield = 0;
  for (int c = 1; c <= kToshiLast; ++c) {
    if (F.ToshiKun[c] == Kun1) yield += std::int32_t(F.ToshiKibo[c]) * F.ZeiRitsu[c][honkyo];
  }
  F.KunToushi[Kun1] = std::int32_t(std::min<std::int64_t>(RoundHalfEven(yield / 100.0), 100));

  // A high policy (level 3) costs five times a low one, not three times.
  std::int64_t levels = 0;
  for (int policy = 1; policy <= 4; ++policy) {
    const std::int32_t level = F.KunNaisei[policy][Kun1];
    levels += level == 3 ? 5 : level;
  }
  F.KunNaiseiHi[Kun1] = i16(levels * 50 * F.KunToshiSuu[Kun1]);

  // The lord's own valour and administration weigh double: he is counted at position 1 and once
  // more on his own.
  const int lord = F.KunBu[Kun1];
  int buyuu = F.BuBuyuu[lord];
  int seisai = F.BuSeisai[lord];
  const int n = KunBushoCount(Kun1);
  for (int p = 1; p <= n; ++p) {
    const int bu = F.KunBusho[p][Kun1];
    buyuu += F.BuBuyuu[bu];
    seisai += F.BuSeisai[bu];
  }
  F.KunBuyuuGoukei[Kun1] = i16(buyuu);
  F.KunSeisaiGoukei[Kun1] = i16(seisai);

  for (int c = 1; c <= kToshiLast; ++c) {
    F.ToshiJouhekiHyouji[c] = u8(F.ToshiJouheki[c] / 10);
    F.ToshiJouhekiMaxHyouji[c] = u8(F.ToshiJouhekiMax[c] / 10);
  }
}

}  // namespace velmora
