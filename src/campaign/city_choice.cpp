/*
 * Marks the cities the player may not pick in a main command's city window: CrossedOut judges each
 * city by itself, and SentakuFuka writes 1 or 0 into ToshiSentakuFuka.
 */
#include "campaign/city_choice.h"

#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

bool CrossedOut(int windowState, int city, int me, long spare) {
  const int owner = F.ToshiKun[city];
  const bool mine = owner == me;
  const bool ally = IsKunshu(owner) && F.Doumei[me][owner] == 1;
  switch (windowState) {
    case kWindowWarTarget: return mine || F.ToshiKyori[city][F.KunHonkyo[me]] == 30 || ally;
    case kWindowAllianceTarget:
      // An alliance costs 500 for each city of the owner. With spare 1200, an owner of 3 cities
      // gives 1200 - 1500 < 0, so his city is crossed out.
      return mine || ally || spare - 500L * (IsKunshu(owner) ? F.KunToshiSuu[owner] : 0) < 0;
    case kWindowCapitalTarget: return !mine || city == F.KunHonkyo[me];
    case kWindowSchemeTarget: return mine;
    default: return false;
  }
}

}  // namespace

void SentakuFuka(int windowState) {
  const int me = F.MyKun;
  if (!IsKunshu(me)) return;
  const long spare = long(F.KunKane[me]) - F.KunNaiseiHi[me];
  for (int c = 1; c <= kToshiLast; ++c)
    F.ToshiSentakuFuka[c] = i16(CrossedOut(windowState, c, me, spare) ? 1 : 0);
}

}  // namespace velmora
