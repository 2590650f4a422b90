// Duels: two officers eager to fight meet between the armies, round after round, until one
// falls, is taken, or the duel is broken off.
#pragma once

namespace velmora {

// Officers of the side that has just acted grow eager for a duel; at each change of turn.
void GrowEagerness(int side);
// The slot 5..8 of the lord's first officer eager for a duel (IkkiYoku 100), or 0.
int Ikkicheck(int lord);
// Both sides have an eager officer: the duel is set up (IkkiKun1..IkkiSei) and true.
bool DuelBegins();
// One round: 1 the challenger wins, 2 go on, 3 the challenged wins, 4 broken off. A decided
// round records the winner and the loser (IkkiShouKun..IkkiHaiIchi).
int IkkiShori();
// The loser's fate: 1 killed, 2 taken.
int MakeBushoUnmei();
// The end of a duel: 162 broken off, 167 the loser killed, 168 taken.
void IkkiuchiEnd(int how);
// The line of a round, 1..9, by the balance of the duel.
int IkkiSerifu();
// The duel's steps 151..170 of the step machine: true when the call goes on with the step it
// moved to.
bool DuelStep(int step);

}  // namespace velmora
