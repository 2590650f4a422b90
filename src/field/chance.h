// The battle's chances, written "a in b": a whole number 1..b is drawn, uniform, and the chance
// holds when it is at most a.
#pragma once

#include "state/conventions.h"

namespace velmora {

// True with chance a in b. So a >= b always holds; a bound below 1 draws 1 (as the old runtime
// did for an empty range) and holds whenever a >= 1. The draw is made in every case, so the
// sequence of draws does not depend on the numbers.
inline bool Chance(int a, int b) { return Rng().Between1And(b) <= a; }

}  // namespace velmora
