// Solo attacks. While the army fights on as ordered, one of its four officers may ride out
// alone and cut into the enemy; a bold one does it more often and kills more.
#include "field/solo_attack.h"

#include "field/army.h"
#include "field/chance.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kFirstOfficer = 5;

// Orders that keep the officers at their posts: the army rallies, reforms, draws back, moves,
// shoots, shields a wing, parries, or carries out a plan.
bool OrderKeepsOfficersBack(int order) {
  return (order >= kOrderRally && order <= kOrderArrowsNext) || order == kOrderAdvance ||
         order == kOrderArrows || order == kOrderFireArrows || order == kOrderStrengthenWing ||
         order == kOrderParry || order == kOrderPlan;
}

}  // namespace

bool OmakeKougekiCheck() {
  const int a = F.KoudouKun;
  if (OrderKeepsOfficersBack(F.Meirei[a])) return false;
  const int bu = SlotGeneral(kFirstOfficer + Rng().Between1And(4) - 1, a);
  if (bu == 0 || !Chance(F.BuBuyuu[bu] + 4, 30)) return false;
  F.OmakeBu = u8(bu);
  return true;
}

void OmakeKougeki() { F.Higai[F.AiteKun] = 50 * F.BuBuyuu[F.OmakeBu]; }

}  // namespace velmora
