#include "state/derived.h"
#include "state/form1.h"

namespace velmora {
namespace {

void RecountAll(bool sortGenerals) {
  // The distance tables are kept by capital city: the columns of cities that are nobody's
  // capital would otherwise keep the distances of a capital that moved or fell.
  for (int c = 1; c <= kToshiLast; ++c) ResetKyori(c);
  for (int k = 1; k <= kKunLast; ++k) {
    if (F.KunSeizon[k] != 1) continue;
    CountData(k);
    ReHei(k);
    if (sortGenerals) SortBusho(k);
    CountKyori(k);
    CountEnkyori(k);
    CountShogun(k, 0);
    CountHeiryoku(k);
  }
}

}  // namespace

void RecountAfterNewGame() { RecountAll(true); }

void RecountAfterLoad() {
  RecountAll(false);
  for (int k = 1; k <= kKunLast; ++k) {
    if (F.KunSeizon[k] != 1) ClearKunshuData(k);
  }
}

}  // namespace velmora
