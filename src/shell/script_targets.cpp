#include "shell/script_targets.h"

#include "draw/ui.h"
#include "screens/hit_test.h"
#include "state/form1.h"

namespace velmora {

bool CommandCentre(int command, int& x, int& y) {
  for (const ButtonRun& run : ClickableButtonsOf(F.GameMode)) {
    if (command < run.first || command > run.last) continue;
    const int x1 = U.ComX1[std::size_t(command)], x2 = U.ComX2[std::size_t(command)];
    const int y1 = U.ComY1[std::size_t(command)], y2 = U.ComY2[std::size_t(command)];
    // A button not laid out yet has no area to click.
    if (x2 <= x1 || y2 <= y1) return false;
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
    return true;
  }
  return false;
}

bool CityCentre(int city, int& x, int& y) {
  if (city < 1 || city > kToshiLast) return false;
  // The markers are placed by the new game; until then no city is on the map.
  if (F.ToshiX[city] == 0 && F.ToshiY[city] == 0) return false;
  x = F.ToshiX[city] + 24;
  y = F.ToshiY[city] + 24;
  return true;
}

}  // namespace velmora
