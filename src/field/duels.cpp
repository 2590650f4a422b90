// Duels: for now none is fought. Replaced by the duels themselves.
#include "field/duels.h"

namespace velmora {

int Ikkicheck(int) { return 0; }
bool DuelBegins() { return false; }
int IkkiShori() { return 4; }
int MakeBushoUnmei() { return 2; }
void IkkiuchiEnd(int) {}
int IkkiSerifu() { return 5; }
bool DuelStep(int) { return false; }

}  // namespace velmora
