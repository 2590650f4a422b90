#include "field/day_commands.h"

#include "field/events.h"
#include "field/orders.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {

namespace {

constexpr int kContinue = 2;
constexpr int kNight = 24;

}  // namespace

void YComFuka() {
  for (int i = 2; i <= 3; ++i) F.YComFlg[i][1] = F.YComFlg[i][2] = i16(i);
  const int me = F.MyKun;
  // Continue repeats the player's previous order: a plan being prepared has its own test.
  const int cannotKeep = F.ZenMeirei[me] == kOrderPlan ? KeiryakuFuka() : SakusenFuka(me);
  if (F.Jikoku == kNight || cannotKeep == 1) F.YComFlg[kContinue][1] = kCommandUnavailable;
}

}  // namespace velmora
