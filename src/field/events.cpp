// The battle's events beyond the orders, for now quiet: no strategist proposes, no skill, solo
// attack, relief force or duel comes. Each is replaced by the event itself.
#include "field/events.h"

namespace velmora {

int GunsiCheck() { return 0; }
bool SaiyouAlgo() { return false; }
bool BougyoSeihi() { return false; }
// With no plans yet, a plan cannot be carried on either.
int KeiryakuFuka() { return 1; }
bool TokugiCheck() { return false; }
bool OmakeKougekiCheck() { return false; }
int EngunKougekiCheck() { return 0; }
bool Ikkicheck() { return false; }

}  // namespace velmora
