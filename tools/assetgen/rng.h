// The generator's own random numbers: a fixed algorithm seeded by constants, so every run
// draws the same pictures and tunes on every machine and library version.
#pragma once

#include <cstdint>

namespace assetgen {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1 (n > 0).
  int Below(int n) { return int(Next() % std::uint64_t(n)); }
  // lo .. hi inclusive.
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // A fraction in [0, 1).
  double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

// A well-mixed hash of a few integers, for choices that must depend only on an index
// (a general's number, a pixel position) and not on the order things are drawn in.
inline std::uint64_t Hash(std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
  std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x7F4A7C159E3779B9ull) * 0xC2B2AE3D27D4EB4Full ^
                    (c + 0x165667B19E3779F9ull) * 0x27D4EB2F165667C5ull;
  h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
  h = (h ^ (h >> 29)) * 0x94D049BB133111EBull;
  return h ^ (h >> 32);
}

}  // namespace assetgen
