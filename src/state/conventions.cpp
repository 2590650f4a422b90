#include "state/conventions.h"

namespace velmora {

void Random::Seed(std::uint64_t seed) {
  state_ = seed;
  draws_ = 0;
}

// splitmix64: small, fast, and the same on every machine, unlike the standard distributions.
double Random::Rnd() {
  ++draws_;
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  z ^= z >> 31;
  return double(z >> 11) * 0x1.0p-53;
}

Random& Rng() {
  static Random generator;
  return generator;
}

}  // namespace velmora
