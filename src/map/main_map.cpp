/*
 * Composes the main map: MainGamen fills the working tile sheets from the source sheets,
 * recolouring some lords in scenario 90, and builds the background with cities and commands.
 * ResetMap and ResetDisplay repaint the work buffer from it; ResetDisplay also redraws the
 * player's face, policies, troop digits and command marks.
 */
#include "map/main_map.h"

#include "campaign/command_availability.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "map/command_panel.h"
#include "map/map_panel.h"
#include "state/form1.h"

namespace velmora {

void MakeToshiChip(int toKun0, int fromKun0) {
  // Markers sit in a four-wide grid of 48 x 48 cells by 0-based lord: lord 7 is at (144, 48).
  GazouTensou(U.Chip[2], 48 * (toKun0 % 4), 48 * (toKun0 / 4), 48, 48, U.Chip[8],
              48 * (fromKun0 % 4), 48 * (fromKun0 / 4));
}

void MakeMainChip(int toKun0, int fromKun0) {
  int tx = 0, ty = 0, fx = 0, fy = 0;
  FlagPlace(toKun0, tx, ty);
  FlagPlace(fromKun0, fx, fy);
  GazouTensou(U.Chip[0], tx, ty, 16, 32, U.Chip[9], fx, fy);
}

void MainGamen() {
  GazouTensou(U.Chip[0], 0, 0, 192, 192, U.Chip[9], 0, 0);
  if (F.ShinarioNo == 90) {
    // This scenario redraws six lords in other lords' colours.
    static constexpr int kPairs[6][2] = {{2, 13}, {7, 15}, {4, 5}, {9, 9}, {13, 8}, {15, 7}};
    GazouTensou(U.Chip[2], 0, 0, 48, 48, U.Chip[8], 0, 0);
    // Sources stay on the untouched sheets, so pairs like {7, 15} and {15, 7} swap cleanly.
    for (const auto& [to, from] : kPairs) MakeToshiChip(to, from);
    for (const auto& [to, from] : kPairs) MakeMainChip(to, from);
  } else {
    GazouTensou(U.Chip[2], 0, 0, 192, 192, U.Chip[8], 0, 0);
  }
  MakeBase();
  GazouTensou(U.Display[2], 16, 16, 528, 544, U.Chip[3], 0, 0);
  // The date box belongs to the background like the side panel's boxes, and has their frame.
  makewaku(2, 2, 2, 7, 4);
  for (int c = 1; c <= kToshiLast; ++c) PutToshi(F.ToshiX[c], F.ToshiY[c], c);
  PutCom();
  MainString();
}

void ResetMap() {
  MasuTensou(2, 1, 0, 0, 34, 36);
  ToshiData();
  PutHata(F.MyKun, 1);
}

void ResetDisplay() {
  MasuTensou(2, 1, 0, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  ToshiData();
  PutHata(F.MyKun, 1);
  KunshuData(F.MyKun);
  PutNCom(F.MyKun);
  PutGCom(F.MyKun);
  ComFukaCheck();
  ComFuka();
}

}  // namespace velmora
