// Seeds chosen for the draws a rule will make: the generator is a plain sequence, so a test that
// needs "the first general wanders, the second stays" asks for the first seed whose draws say so,
// and the rule takes it from there.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "state/conventions.h"

namespace velmora {

// One draw a rule will make: its range and what the test needs of the number drawn.
struct WantedDraw {
  int range;
  std::function<bool(int)> ok;
};

inline std::function<bool(int)> AtMost(int v) {
  return [v](int r) { return r <= v; };
}
inline std::function<bool(int)> Above(int v) {
  return [v](int r) { return r > v; };
}
inline std::function<bool(int)> Is(int v) {
  return [v](int r) { return r == v; };
}
inline std::function<bool(int)> Any() {
  return [](int) { return true; };
}

// Seeds Rng() with the first seed whose draws, in order, are as wanted.
inline void SeedFor(const std::vector<WantedDraw>& wanted) {
  for (std::uint64_t seed = 1;; ++seed) {
    Random r;
    r.Seed(seed);
    bool good = true;
    for (const WantedDraw& d : wanted) {
      if (!d.ok(r.Between1And(d.range))) {
        good = false;
        break;
      }
    }
    if (good) {
      Rng().Seed(seed);
      return;
    }
  }
}

}  // namespace velmora
