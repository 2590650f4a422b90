// What the program's start tells the game before the first new game: the folder its files are
// in, and the seed its new games draw from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct LaunchSettings {
  std::string folder = "./";          // the game's folder, ending in '/'
  std::optional<std::uint64_t> seed;  // --seed
  int newGames = 0;                   // new games set up so far in this run
};

LaunchSettings& Launch();

// A file of the game's folder, given as the old game named it ("pic\zel.bmp").
std::string GamePath(std::string_view relative);

// The seed of the next new game: from the clock, or from --seed (seed, seed + 1, ... so that a
// restart still draws a new sequence).
std::uint64_t NextGameSeed();

}  // namespace velmora
