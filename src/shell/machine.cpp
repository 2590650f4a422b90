/*
 * Holds the one shared Machine. It also registers the timers in enum order, forwards timer
 * intervals to the loop only once the loop is set, builds paths inside the game folder, and hands
 * out game seeds.
 */
#include "shell/machine.h"

namespace velmora {

Machine& M() {
  static Machine machine;
  return machine;
}

void RegisterTimers(plat::Timers& timers) {
  static constexpr const char* kNames[kTimerCount] = {"ShoriTimer",  "MidiTimer",   "SenryakuTimer",
                                                      "YasenTimer", "KoujouTimer", "ending"};
  for (const char* name : kNames) timers.Add(name);
}

void SetInterval(Timer timer, int ms) {
  if (M().loop) M().loop->SetTimer(timer, ms);
}

std::string GamePath(std::string_view relative) {
  std::string path = M().folder;
  // With folder "./", "pic\zel.bmp" becomes "./pic/zel.bmp".
  for (char c : relative) path += c == '\\' ? '/' : c;
  return path;
}

}  // namespace velmora

#include <chrono>

namespace velmora {

std::uint64_t NextGameSeed() {
  const int game = M().newGames++;
  // With --seed 7, the games get 7, 8, 9 and so on.
  if (M().seed) return *M().seed + std::uint64_t(game);
  return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace velmora
