// The commanders' decisions, for now the plainest ones: close in while apart, attack when
// engaged, and keep an order as long as it may be kept. The tactic types replace this file.
#include "field/decisions.h"

#include "field/orders.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {

int KougekiAlgo() { return F.Hanare == 10 ? kOrderAdvance : kOrderAttack; }

bool SeikanAlgo() { return SakusenFuka(F.KoudouKun) == 0; }

}  // namespace velmora
