// The state of the war now running, apart from the campaign's.
#pragma once

#include "state/form1.h"

namespace velmora {

// The kind of the war's battle (SenKeitai) fought in the field, rather than at a city's walls.
inline constexpr int kFieldBattle = 2;
inline bool IsFieldBattle() { return F.SenKeitai == kFieldBattle; }
// Whether the player's lord is the attacker of the war now fought.
inline bool PlayerAttacks() { return F.KouKun == F.MyKun; }

// Back to "no war in progress": every war field cleared, the campaign's state untouched.
void ClearWarHensuu();

}  // namespace velmora
