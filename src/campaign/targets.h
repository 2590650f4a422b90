// What a computer lord aims at: the city he means to take this year, and the weakest city within
// his reach.
#pragma once

namespace velmora {

// Renews the target city of lord kun (KunMokuhyou). A fixed target stands while its owner and
// its reach do; in January each lord decides by his type whether he wants a target this year,
// and in the first year nobody is given one. The player's target is always 0.
void SetTarget(int kun);
// KunSaijaku of NowKun: the reachable city of a lord not allied with him whose owner has the
// lowest strength; 0 when there is none.
void SearchSaijaku();

}  // namespace velmora
