#include "state/form1.h"
#include "state/lists.h"
#include "state/new_game.h"

namespace velmora {

void ShokiBusho() {
  F.TaikiSuu = 0;
  F.KobushoSuu = 0;
  for (int c = 1; c <= kToshiLast; ++c) F.ZaiyaSuu[c] = 0;
  F.Taiki.fill(0);
  F.Kobusho.fill(0);

  // The serving generals stand in blocks by lord, in lord order, each block led by the lord.
  int next = 1;
  for (int k = 1; k <= kKunLast; ++k)
    for (int position = 1; position <= F.KunBushoSuu[k]; ++position)
      F.KunBusho[position][k] = u8(next++);

  for (int g = 90; g <= 200; ++g) {
    if (F.BuChichi[g] != 0) {
      AppendKobusho(F, g);
    } else if (F.BuToujou[g] != 0) {
      AppendTaiki(F, g);
    } else {
      AppendZaiya(F, F.BuShusshin[g], g);
    }
  }

  // 張苞 is placed by his own father value first, then always counts as 張飛's son.
  F.BuChichi[187] = 18;

  for (int g = 1; g <= kBushoLast; ++g) {
    F.BuFuman[g] = 0;
    F.BuKyuyou[g] = 6;
  }

  for (int k = 1; k <= kKunLast; ++k)
    for (int position = F.KunBushoSuu[k] + 1; position <= kKunBushoBound; ++position)
      F.KunBusho[position][k] = 0;
  for (int c = 1; c <= kToshiLast; ++c)
    for (int position = F.ZaiyaSuu[c] + 1; position <= kZaiyaBound; ++position)
      F.Zaiya[position][c] = 0;
}

}  // namespace velmora
