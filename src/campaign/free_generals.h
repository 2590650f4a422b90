// The generals outside any lord's service: free generals wandering between cities, waiting
// generals appearing in their home cities, and a fallen lord's generals sent away.
#pragma once

namespace velmora {

// Once a month: each free general may wander to a neighbouring city (5 %), at most once a month.
void ZaiyaIdou();
// Once a month, after the wandering: every waiting general whose year has come (BuToujou <= Nen)
// becomes free in his home city.
void TaikiToZaiya();
// The free generals' part of the month close, as the clock runs it before MonthlyCount.
void FreeGeneralsMonthClose();

// The lord kun has just been destroyed: his generals but himself wait for next year, with their
// discontent forgotten and fully rested, and his list is cleared. Should the waiting list be
// full, those who do not fit stay on his list, behind him, rather than be lost.
void Hourou(int kun);

}  // namespace velmora
