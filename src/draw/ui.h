// What the screen holds beside the game state: the picture buffers the game draws into, the
// picture sheets, where the mouse was, and the rectangles of the command buttons. None of it is
// part of a game: a save never carries it and a new game only lays the buttons out afresh.
#pragma once

#include <array>
#include <cstdint>

#include "platform/surface.h"
#include "state/form1.h"

namespace velmora {

struct Ui {
  // ---- Screen buffers and picture sheets ----
  std::array<plat::Surface, 3> Display;  // 0 the screen, 1 work, 2 background
  std::array<plat::Surface, 10> Chip;    // 0 and 2 are working copies of 9 and 8
  plat::Surface ChipW;                   // the small map
  plat::Surface ChipT;                   // scratch: windows are composed and saved here
  plat::Surface HChip;                   // each loaded face or logo
  int DisplayLeft = 16, DisplayTop = 12;  // where the screen sits in the window (the shake moves it)

  // ---- Mouse and command buttons ----
  u8 MaeSelToshi = 0;  // SelToshi and SelCom before the last mouse move
  u8 MaeSelCom = 0;
  i16 MouseX = 0, MouseY = 0;  // the last mouse move
  ArrayTo<i16, 300> ComX1{}, ComX2{}, ComY1{}, ComY2{};  // rectangle of command button n
  // The field battle's troop figures: the top-left corner of figure 1..20 of side 1 (attacker)
  // or 2 (defender), [figure][side].
  ArrayTo2<i16, 20, 2> HeiKomaX{}, HeiKomaY{};
};

// The screen's object.
extern Ui& U;

// Puts command button n at (x1, y1)..(x2, y2): a window lays its buttons out where it draws them.
void SetCommand(int n, int x1, int y1, int x2, int y2);

}  // namespace velmora
