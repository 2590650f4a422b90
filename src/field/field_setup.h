// The field battle's set-up: the fixed war tables, and the battle variables when the armies
// meet (or when a field battle turns into a siege).
#pragma once

namespace velmora {

// The order table (names, attack factors, fatigue), the terrain names, the day commands'
// availability and the other fixed war tables. At program start, a new game and after an ending.
void WarHensuu();
// The battle variables for the kind of war SenKeitai (1, 2 or 3).
void ReWarHensuu();
// Draws the terrain of `side` from the pool of the city SelTo.
void ChikeiKettei(int side);
// JinMax of both sides from their training meters.
void CountJinMeter();

}  // namespace velmora
