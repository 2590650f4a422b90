/*
 * Keeps each lord's fame within 0..100, and only for lords. A victory moves five points from loser
 * to winner, and an ignored summons costs twenty and clears it. Every change passes through
 * AddMeisei.
 */
#include "campaign/fame.h"

#include <algorithm>
#include <iterator>

#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void AddMeisei(int kun, int delta) {
  if (!IsKunshu(kun)) return;
  // Fame 97 plus 5 stops at 100, and 3 minus 5 stops at 0.
  F.KunMeisei[kun] = i16(std::clamp(F.KunMeisei[kun] + delta, 0, 100));
}

bool MeiseiZougen(int result, int winner, int loser) {
  static constexpr int kVictories[] = {11, 12, 16, 17, 21, 22, 26, 27, 40, 41, 42, 50, 51, 52};
  if (std::find(std::begin(kVictories), std::end(kVictories), result) == std::end(kVictories))
    return false;
  AddMeisei(winner, 5);
  AddMeisei(loser, -5);
  return true;
}

bool GekibunMushi(int kun) {
  if (F.KunGekibun[std::size_t(kun)] != 1) return false;
  AddMeisei(kun, -20);
  F.KunGekibun[std::size_t(kun)] = 0;
  return true;
}

}  // namespace velmora
