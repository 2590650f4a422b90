// Relief forces: an ally's general comes to the acting side's help on a drawn turn, attacks in
// each of its slots and withdraws on another drawn turn.
#pragma once

namespace velmora {

// 0 nothing, 1 the relief force arrives, 2 it attacks, 3 it attacks and withdraws.
int EngunKougekiCheck();
// The damage of its attack, left in Higai of the other side.
void EngunKougeki();

}  // namespace velmora
