// The rules that every change of the game state keeps: who owns which city, each lord at the head
// of his own generals, each general in at most one place, alliances seen alike from both sides,
// and values inside their ranges. Tests and the debug tools check a state against them.
#pragma once

#include <string>
#include <vector>

#include "state/form1.h"

namespace velmora {

// One readable sentence per broken rule, naming the lords, cities and generals concerned; empty
// when the state is consistent. Ownership and the lord's own place are checked only for lords in
// the game (KunSeizon = 1), so the empty state before a new game is set up passes too.
std::vector<std::string> CheckInvariants(const Form1& f);

}  // namespace velmora
