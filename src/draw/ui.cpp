/*
 * Owns the single Ui object behind U and narrows button coordinates into its i16 arrays.
 */
#include "draw/ui.h"

namespace velmora {
namespace {
Ui theUi;
}
Ui& U = theUi;

void SetCommand(int n, int x1, int y1, int x2, int y2) {
  const std::size_t i = std::size_t(n);
  U.ComX1[i] = i16(x1);
  U.ComY1[i] = i16(y1);
  U.ComX2[i] = i16(x2);
  U.ComY2[i] = i16(y2);
}
}  // namespace velmora
