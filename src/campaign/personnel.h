// The generals' rest, and the search for talent with what follows a find.
#pragma once

#include "state/modes.h"

namespace velmora {

// One rest step for every general of lord kun: each below 6 gains a level.
void Kyukei(int kun);

// NowKun searches his cities for talent; freeGeneralsFlag is SearchZNinzu's answer (-1 when a
// city of his holds a free general). When found, SelTo and SelBu name the city and position.
int JinzaiHakkutsu(int freeGeneralsFlag);
// NowKun recruits the free general at `position` of `city`. False, with nothing changed, when
// there is no such general or the lord's list is full.
bool Touyou(int city, int position);
// The player declines the general found: he leaves the city and waits for the next year.
bool DeclineFoundGeneral(int city, int position);

}  // namespace velmora
