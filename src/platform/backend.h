// What the event loop needs from the machine: a clock, the window and its input, and sound.
// There are two: the real one (an SDL window and audio) and the headless one (a virtual clock,
// scripted input, no devices).
#pragma once

#include <cstdint>
#include <deque>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace plat {

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds of a monotonic 64-bit clock: it never wraps.
  virtual std::uint64_t Now() = 0;
  // Moves the input that has arrived into the game's queue. Never runs a handler.
  virtual void Pump(std::deque<InputEvent>& queue) = 0;
  // Waits until `deadline` or until input arrives, whichever is first, without using the processor.
  virtual void IdleUntil(std::uint64_t deadline) = 0;
  // Lets a short slice of a pause go by, ending no later than `deadline`.
  virtual void PauseSlice(std::uint64_t deadline) = 0;
  // The space key, read live.
  virtual bool SpaceHeld() = 0;
  // Shows the screen picture at (x, y) of the black 800 x 600 window.
  virtual void Present(const Surface& screen, int x, int y) = 0;
  // The player closed the window.
  virtual bool CloseRequested() = 0;
  virtual AudioDevice& Audio() = 0;
};

// The window the player sees: black, 800 x 600, with the screen picture at (x, y).
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
void ComposeWindow(const Surface& screen, int x, int y, Surface& window);

}  // namespace plat
