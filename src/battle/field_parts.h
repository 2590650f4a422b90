// Pieces of the field battle's screen that its routines share: one side's part of what the
// screen's interface draws for both.
#pragma once

namespace velmora {

// The arrows the side (1 attacker, 2 defender) carries, on its box restored from the background.
void PutArrowCount(int side);
// The side's name plate: its lord's name followed by "軍".
void PutNamePlate(int side);

}  // namespace velmora
