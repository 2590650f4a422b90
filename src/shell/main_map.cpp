#include "shell/main_map.h"

#include "shell/faces.h"
#include "shell/module1.h"
#include "state/form1.h"

namespace velmora {

void MakeToshiChip(int toKun0, int fromKun0) {
  GazouTensou(F.Chip[2], 48 * (toKun0 % 4), 48 * (toKun0 / 4), 48, 48, F.Chip[8],
              48 * (fromKun0 % 4), 48 * (fromKun0 / 4));
}

namespace {

// Lord k's flag: lords 1..7 on the row at y 64, lords 8..15 on the row below.
void FlagPlace(int kun, int& x, int& y) {
  x = kun <= 7 ? 16 * kun : 16 * kun - 128;
  y = kun <= 7 ? 64 : 96;
}

}  // namespace

void MakeMainChip(int toKun0, int fromKun0) {
  int tx = 0, ty = 0, fx = 0, fy = 0;
  FlagPlace(toKun0, tx, ty);
  FlagPlace(fromKun0, fx, fy);
  GazouTensou(F.Chip[0], tx, ty, 16, 32, F.Chip[9], fx, fy);
}

void MainGamen() {
  GazouTensou(F.Chip[0], 0, 0, 192, 192, F.Chip[9], 0, 0);
  if (F.ShinarioNo == 90) {
    // This scenario redraws six lords in other lords' colours.
    static constexpr int kPairs[6][2] = {{2, 13}, {7, 15}, {4, 5}, {9, 9}, {13, 8}, {15, 7}};
    GazouTensou(F.Chip[2], 0, 0, 48, 48, F.Chip[8], 0, 0);
    for (const auto& [to, from] : kPairs) MakeToshiChip(to, from);
    for (const auto& [to, from] : kPairs) MakeMainChip(to, from);
  } else {
    GazouTensou(F.Chip[2], 0, 0, 192, 192, F.Chip[8], 0, 0);
  }
  // The frame of the map and the side panel, the date window, the city markers, the command
  // buttons and the fixed panel texts join in with the map's panels.
  GazouTensou(F.Display[2], 16, 16, 528, 544, F.Chip[3], 0, 0);
}

void ResetMap() {
  MasuTensou(2, 1, 0, 0, 34, 36);
  // The city figures and the player's flags join in with the map's panels.
}

void ResetDisplay() {
  MasuTensou(2, 1, 0, 0, 48, 36);
  KaoByouga(35, 1, F.KunBu[F.MyKun], 1, 1);
  // The figures, panels and the availability of the commands join in with the
  // map's panels.
}

}  // namespace velmora
