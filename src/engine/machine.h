// What the game uses of the machine: the event loop with its timers and the text renderer. Set up
// once by the program's start.
#pragma once

#include "platform/event_loop.h"
#include "platform/text.h"

namespace velmora {

// The six timers of the main window, in the order they are registered with the loop.
enum Timer { ShoriTimer, MidiTimer, SenryakuTimer, YasenTimer, KoujouTimer, ending, kTimerCount };

struct Machine {
  plat::EventLoop* loop = nullptr;
  plat::TextRenderer* text = nullptr;
  bool checkInvariants = false;  // test runs check the state after every handler
};

Machine& M();

// Registers the six timers with the loop under their names.
void RegisterTimers(plat::Timers& timers);
// An interval of 0 stops the timer; any other restarts its count.
void SetInterval(Timer timer, int ms);
// The end, as the window's closing does it: the effect stopped, the music closed.
void Form_Unload();
// Ends the program after the running handler, as the game's own end does.
void EndProgram();

}  // namespace velmora

