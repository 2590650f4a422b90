// The strategist's plans: for now no strategist proposes. Replaced by the plans themselves.
#include "field/plans.h"

namespace velmora {

int GunsiCheck() { return 0; }
int SelectKeiryaku() { return 0; }
bool KeiryakuSeihi() { return false; }
bool NokoTurnCheck() { return false; }
// With no plans yet, a plan cannot be carried on either.
int KeiryakuFuka() { return 1; }
bool SaiyouAlgo() { return false; }
bool BougyoSeihi() { return false; }
void KeiryakuJikkou() {}
void SetKeiryakuTables() {}

}  // namespace velmora
