// The arithmetic of the old game: its rounding, truncation and random numbers, used everywhere.
#pragma once

#include <cmath>
#include <cstdint>

namespace velmora {

// round(x): the nearest whole number, halves to the even one (the old runtime's CInt).
inline std::int64_t RoundHalfEven(double x) { return std::int64_t(std::nearbyint(x)); }

// trunc(x): the fraction cut off toward zero.
inline std::int64_t Trunc(double x) { return std::int64_t(std::trunc(x)); }

// floor(x): the greatest whole number not above x.
inline std::int64_t Floor(double x) { return std::int64_t(std::floor(x)); }

// The game's one random generator. Every draw of the game comes from here, drawing included, so
// the same seed and the same input give the same game.
class Random {
 public:
  void Seed(std::uint64_t seed);
  // rnd: a fraction in [0, 1).
  double Rnd();
  // A whole number 1..n, as floor(rnd x n) + 1. A range that is empty (n < 1, as when an ability
  // of 0 bounds it) gives 1, as n = 0 does; the draw is still made, so the sequence stays in step.
  int Between1And(int n) {
    const int drawn = int(Floor(Rnd() * n)) + 1;
    return n < 1 ? 1 : drawn;
  }
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  std::uint64_t draws_ = 0;
};

Random& Rng();

}  // namespace velmora
