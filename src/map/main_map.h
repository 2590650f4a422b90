// The main map: its background, the working sheets of markers and flags, and its redraws.
#pragma once

namespace velmora {

void MainGamen();
// Lord toKun0's city marker / flag takes the look of lord fromKun0's.
void MakeToshiChip(int toKun0, int fromKun0);
void MakeMainChip(int toKun0, int fromKun0);
void ResetMap();
void ResetDisplay();

}  // namespace velmora
