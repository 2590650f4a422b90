/*
 * Keeps the launch settings in one static built on first use. GamePath and NextGameSeed both read
 * it, and NextGameSeed also counts each new game in it.
 */
#include "state/launch.h"

#include <chrono>

namespace velmora {

LaunchSettings& Launch() {
  static LaunchSettings setup;
  return setup;
}

std::string GamePath(std::string_view relative) {
  std::string path = Launch().folder;
  if (!path.empty() && path.back() != '/') path += '/';
  for (char c : relative) path += c == '\\' ? '/' : c;
  return path;
}

std::uint64_t NextGameSeed() {
  const int game = Launch().newGames++;
  if (Launch().seed) return *Launch().seed + std::uint64_t(game);
  return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace velmora
