#include "state/derived.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void ResetFlg() {
  // The player always sees his own cities; the others must be spied on again.
  for (int c = 1; c <= kToshiLast; ++c) {
    if (F.ToshiKun[c] != F.MyKun) F.ToshiJouhouFlg[c] = 0;
  }
}

int SearchZNinzu(int* FirstToshi) {
  if (FirstToshi != nullptr) *FirstToshi = 0;
  for (int c = 1; c <= kToshiLast; ++c) {
    if (F.ToshiKun[c] == F.NowKun && F.ZaiyaSuu[c] > 0) {
      if (FirstToshi != nullptr) *FirstToshi = c;
      return -1;
    }
  }
  return 0;
}

}  // namespace velmora
