// The player's gold running down on the side panel as he pays.
#pragma once

namespace velmora {

// How much a payment of `amount` takes: nothing for 0 or less, else the amount rounded up to a
// whole step (10 from 1000 up, else 1). The counter counts in steps, so that is what leaves.
int KaneMinusTaken(int amount);
// Takes `amount` from the player's gold step by step, the figure on the panel following, with a
// tick of sound every 50 steps.
void KaneMinus(int amount);

}  // namespace velmora
