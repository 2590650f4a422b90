// The command buttons' rectangles. A window may move one of its buttons while it is open; a new
// game lays them all out afresh.
#include "screens/command_buttons.h"

#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {


void SetButton(int n, int x1, int y1, int x2, int y2) {
  U.ComX1[n] = i16(x1);
  U.ComY1[n] = i16(y1);
  U.ComX2[n] = i16(x2);
  U.ComY2[n] = i16(y2);
}

struct Button {
  int n, x1, y1, x2, y2;
};

// The buttons with a place of their own; rows and boxes in series are laid out below.
constexpr Button kButtons[] = {
    // Main commands.
    {1, 560, 144, 624, 208}, {2, 624, 144, 688, 208}, {3, 688, 144, 752, 208},
    {4, 560, 208, 624, 272}, {5, 624, 208, 688, 272}, {6, 688, 208, 752, 272},
    // Domestic policies.
    {7, 616, 352, 640, 376}, {8, 712, 352, 736, 376}, {9, 616, 384, 640, 408},
    {10, 712, 384, 736, 408},
    // Troop allocation.
    {11, 640, 472, 656, 496}, {12, 660, 472, 676, 496}, {13, 640, 504, 656, 528},
    {14, 660, 504, 676, 528},
    // Window buttons.
    {17, 176, 208, 272, 240}, {18, 288, 208, 384, 240}, {19, 576, 224, 656, 256},
    {20, 656, 224, 736, 256}, {21, 272, 224, 368, 256}, {22, 368, 224, 464, 256},
    {23, 224, 232, 304, 264}, {24, 304, 232, 384, 264}, {25, 384, 232, 464, 264},
    {26, 144, 208, 224, 240}, {27, 240, 208, 320, 240}, {28, 336, 208, 416, 240},
    {29, 240, 240, 320, 272}, {30, 336, 464, 432, 512},
    {41, 128, 480, 160, 496}, {42, 176, 480, 208, 496}, {43, 240, 464, 336, 512},
    // Sortie window.
    {51, 64, 144, 128, 192}, {52, 64, 208, 128, 256}, {58, 120, 474, 144, 498},
    {59, 160, 474, 184, 498},
    {60, 296, 192, 320, 216}, {61, 320, 192, 344, 216}, {62, 296, 240, 320, 264},
    {63, 320, 240, 344, 264}, {64, 424, 192, 448, 216}, {65, 448, 192, 472, 216},
    {66, 424, 240, 448, 264}, {67, 448, 240, 472, 264},
    // Army slots 1..8.
    {68, 304, 304, 384, 336}, {69, 288, 368, 368, 400}, {70, 400, 368, 480, 400},
    {71, 384, 304, 464, 336}, {72, 304, 432, 384, 464}, {73, 384, 432, 464, 464},
    {74, 304, 464, 384, 496}, {75, 384, 464, 464, 496},
    // City-lord choice.
    {85, 128, 344, 192, 372}, {86, 168, 392, 192, 416}, {87, 208, 392, 232, 416},
    {88, 384, 384, 448, 432}, {89, 304, 384, 368, 432},
    // The date box, which opens the options.
    {100, 32, 32, 128, 80},
    {124, 387, 260, 451, 304}, {125, 387, 356, 451, 400}, {126, 387, 308, 451, 352},
    // Title menu.
    {130, 160, 272, 401, 296}, {131, 160, 304, 401, 328}, {132, 160, 336, 401, 360},
    {133, 160, 240, 304, 264}, {134, 314, 240, 400, 262},
};

}  // namespace

void ShokiCommandButtons() {
  for (int n = 0; n <= 200; ++n) SetButton(n, 0, 0, 0, 0);
  for (const Button& b : kButtons) SetButton(b.n, b.x1, b.y1, b.x2, b.y2);
  // Rows of a list.
  for (int n = 31; n <= 40; ++n) SetButton(n, 128, 32 * n - 840, 208, 32 * n - 809);
  // Sortie window rows.
  for (int n = 53; n <= 57; ++n)
    SetButton(n, 80, 312 + 32 * (n - 53), 144, 344 + 32 * (n - 53));
  // City-lord choice rows.
  for (int n = 81; n <= 84; ++n)
    SetButton(n, 128, 216 + 32 * (n - 81), 192, 248 + 32 * (n - 81));
  // Options window: the two rows of ten speed boxes.
  for (int k = 0; k <= 9; ++k) {
    SetButton(101 + k, 224 + 24 * k, 184, 248 + 24 * k, 207);
    SetButton(111 + k, 224 + 24 * k, 216, 248 + 24 * k, 240);
  }
  for (int n : {121, 122, 123, 127, 128, 129}) {
    const int k = n - 121;
    SetButton(n, 112, 268 + 48 * k, 368, 292 + 48 * k);
  }
}


}  // namespace velmora
