// A general's discontent: how it rises and falls, and whether a captured general will serve.
// It always stays within 0..his limit; a limit of 0 or less counts as reached at once.
#pragma once

namespace velmora {

// Whether general bu has reached his limit and will leave at the next departure check.
bool FumanAtLimit(int bu);
// Adds delta to his discontent, kept within 0..his limit.
void AddFuman(int bu, int delta);

// The monthly rise under a computer lord: each general but the lord, with a chance of 21 %, gains
// 1..(10 - the lord's virtue). Nothing for the player's lord or a lord alone.
void FumanUP(int kun);
// A war is set out by lord kun: the generals in his army slots lose 20; soldiers and generals
// (武官, 将軍) fully rested and left at home gain 10.
void FumanUpDown(int kun);
// The proposer bu after his proposal was accepted (phase 0) or rejected (phase 1): 15 for a
// 文官 or 軍師, 5 for anyone else, down or up.
void SingenFuman(int phase, int bu);
// 1 when the captured general bu agrees to serve his captor, 0 when not; formerLord is the lord
// he served. A lord's son never changes sides; one near his limit always does.
int TouyouSeihi(int bu, int formerLord);

}  // namespace velmora
