#include "campaign/personnel.h"

#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void Kyukei(int kun) {
  if (!IsKunshu(kun)) return;
  for (int i = 1; i <= F.KunBushoSuu[kun] && i <= kKunBushoBound; ++i) {
    const int b = F.KunBusho[i][kun];
    if (F.BuKyuyou[b] < 6) ++F.BuKyuyou[b];
  }
}

}  // namespace velmora
