// Moves between terrains: each side holds one tile of the battle city's pool while it fights,
// and a move gives the old tile back before it takes the new one.
#pragma once

namespace velmora {

// Moves `side` onto `terrain` (1..4) when the pool still has such a tile; otherwise, or for no
// terrain, the side keeps its ground. Returns whether it stands on `terrain` now.
bool ChikeiIdou(int side, int terrain);
// The move of orders 7 and 8, by IdouSaki(side): the commander's favourite ground, a terrain
// 1..4, or any terrain other than the present one.
void IdouShori(int side);

}  // namespace velmora
