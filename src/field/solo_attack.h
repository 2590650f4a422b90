// Solo attacks: an officer of the acting side rides out alone against the enemy.
#pragma once

namespace velmora {

// An officer attacks now: sets OmakeBu.
bool OmakeKougekiCheck();
// The damage of his attack, left in Higai of the other side.
void OmakeKougeki();

}  // namespace velmora
