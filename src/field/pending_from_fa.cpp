// Stand-ins until the orders and combat land; deleted at merge.
#include "field/combat.h"
#include "field/follow_up.h"
#include "field/orders.h"
#include "state/form1.h"

namespace velmora {

void FillOrderTable() {}
int SakusenFuka(int) { return 0; }
bool MorimoeCheck() { return false; }
void TsuikaCheck() { F.Kahi = 0; }
void DeruCheck() { F.Kahi = 0; }
void SJoutaiCheck(int) {}

}  // namespace velmora
