// What the game uses of the machine: the event loop with its timers, the text renderer and the
// game's folder. Set up once by the program's start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event_loop.h"
#include "platform/text.h"

namespace velmora {

// The six timers of the main window, in the order they are registered with the loop.
enum Timer { ShoriTimer, MidiTimer, SenryakuTimer, YasenTimer, KoujouTimer, ending, kTimerCount };

struct Machine {
  plat::EventLoop* loop = nullptr;
  plat::TextRenderer* text = nullptr;
  std::string folder = "./";     // the game's folder, ending in '/'
  bool checkInvariants = false;  // test runs check the state after every handler
  std::optional<std::uint64_t> seed;  // --seed
  int newGames = 0;
};

Machine& M();

// Registers the six timers with the loop under their names.
void RegisterTimers(plat::Timers& timers);
// An interval of 0 stops the timer; any other restarts its count.
void SetInterval(Timer timer, int ms);

// A file of the game's folder, given as the old game named it ("pic\zel.bmp").
std::string GamePath(std::string_view relative);

}  // namespace velmora

namespace velmora {
// The seed of the next new game: from the clock, or from --seed (seed, seed + 1, ... so that a
// restart still draws a new sequence).
std::uint64_t NextGameSeed();
}  // namespace velmora
