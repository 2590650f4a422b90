// Range checks shared by the recounts: a lord or city number outside its range is ignored, and a
// list count is never trusted past the list's declared size (a damaged save could hold one).
#pragma once

#include <algorithm>
#include <string>

#include "state/form1.h"

namespace velmora {

inline bool IsBusho(int Bu1) { return Bu1 >= 1 && Bu1 <= kBushoLast; }
inline bool IsKunshu(int Kun1) { return Kun1 >= 1 && Kun1 <= kKunLast; }
inline bool IsToshi(int To1) { return To1 >= 1 && To1 <= kToshiLast; }

// Number of generals serving the lord, himself included, as far as his list can hold them.
inline int KunBushoCount(int Kun1) { return std::min<int>(F.KunBushoSuu[Kun1], kKunBushoBound); }

// A lord's name: the name of his own general; empty for a number that is no lord.
inline std::string KunName(int Kun1) {
  return IsKunshu(Kun1) ? F.BuName[F.KunBu[std::size_t(Kun1)]] : std::string();
}

// Number of free generals in the city, as far as its list can hold them.
inline int ZaiyaCount(int To1) { return std::min<int>(F.ZaiyaSuu[To1], kZaiyaBound); }

}  // namespace velmora
