#include "map/city_choice_marks.h"

#include "campaign/city_choice.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {

// The cross the unavailable commands show, on the tile sheet.
constexpr int kCrossX = 32, kCrossY = 0, kCrossSize = 24;

}  // namespace

void SentakuFukaByouga() {
  SentakuFuka(F.WindowState);
  for (int c = 1; c <= kToshiLast; ++c) {
    if (F.ToshiSentakuFuka[c] == 0) continue;
    // Over the castle of the 48 x 48 marker, so the figures and the name under it still read.
    GazouTensou(U.Display[1], F.ToshiX[c] + 12, F.ToshiY[c] + 4, kCrossSize, kCrossSize,
                U.Chip[0], kCrossX, kCrossY);
  }
}

}  // namespace velmora
