#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"

namespace velmora {

bool FumanChuusen(int Bu1) {
  if (Bu1 < 0 || Bu1 > kBushoLast) return false;
  const int a = F.BuFuman[Bu1] + 20;
  const int b = F.BuFumanGen[Bu1];
  // Drawn even when the outcome is certain, so that the game's dice fall the same either way.
  const int r = Rng().Between1And(b);
  // A general whose limit is 0 or less is already at it: certain, never an empty draw.
  if (b <= 0) return true;
  return a >= r;
}

}  // namespace velmora
