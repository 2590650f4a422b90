// Where the field battle's pieces stand on the screen: the troop figures and the command
// pictures of the battle's windows.
#include "battle/battle_screen.h"
#include "battle/field_sides.h"
#include "draw/ui.h"

namespace velmora {

void WarZahyou() {
  for (int i = 1; i <= 20; ++i) {
    const std::size_t f = std::size_t(i);
    U.HeiKomaX[f][kAttackerSide] = i16(FigureSlotX(kAttackerSide, i));
    U.HeiKomaX[f][kDefenderSide] = i16(FigureSlotX(kDefenderSide, i));
    U.HeiKomaY[f][kAttackerSide] = U.HeiKomaY[f][kDefenderSide] = i16(FigureSlotY(i));
  }
  // The day's three orders, the night's three, the strategist's plan, the siege's five and the
  // button that leaves a finished battle.
  SetCommand(201, 272, 172, 336, 236);
  SetCommand(202, 352, 172, 416, 236);
  SetCommand(203, 432, 172, 496, 236);
  SetCommand(204, 256, 172, 320, 236);
  SetCommand(205, 352, 172, 416, 236);
  SetCommand(206, 448, 172, 512, 236);
  SetCommand(219, 312, 144, 376, 208);
  SetCommand(220, 392, 144, 456, 208);
  for (int n = 221; n <= 225; ++n) {
    const int x = 224 + 64 * (n - 221);
    SetCommand(n, x, 496, x + 64, 560);
  }
  SetCommand(226, 312, 144, 376, 208);
}

}  // namespace velmora
