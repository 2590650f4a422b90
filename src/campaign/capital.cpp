#include "campaign/capital.h"

#include <algorithm>

#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void SentoShori(int phase) {
  // Phase 0, the computer lords' choice of a new capital, comes with their decisions.
  const int k = F.NowKun, city = F.SelTo;
  if (phase != 1 || !IsKunshu(k) || !IsToshi(city)) return;
  const int old = F.KunHonkyo[k];
  F.KunHonkyo[k] = u8(city);
  F.KunSihai[k] = i16(F.KunSihai[k] * 8 / 10);
  CountData(k);
  CountKyori(k);
  CountEnkyori(k);
  ResetKyori(old);
  if (k != F.MyKun) F.KunKane[k] -= 1000;
}

}  // namespace velmora
