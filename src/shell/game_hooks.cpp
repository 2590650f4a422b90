/*
 * Connects the event loop's callbacks to the game's handlers. Input events go to the mouse or key
 * handler for their kind. Timer ticks go to the handler registered under that number. Closing the
 * window unloads the form. The screen queries read display 0 and the form's state. After each
 * handler, test runs check the state's invariants.
 */
#include "shell/game_hooks.h"

#include <cstdio>
#include <cstdlib>

#include "draw/ui.h"
#include "engine/machine.h"
#include "screens/field_battle.h"
#include "screens/siege.h"
#include "screens/staff_roll.h"
#include "shell/input.h"
#include "shell/program.h"
#include "shell/strategy_clock.h"
#include "state/form1.h"
#include "state/invariants.h"

namespace velmora {

void GameHooks::OnInput(const plat::InputEvent& e) {
  switch (e.kind) {
    case plat::InputEvent::Kind::MouseDown: Display_MouseDown(e); break;
    case plat::InputEvent::Kind::MouseMove: Display_MouseMove(e); break;
    case plat::InputEvent::Kind::MouseUp: Display_MouseUp(e); break;
    case plat::InputEvent::Kind::KeyDown: Form_KeyDown(e); break;
  }
}

void GameHooks::OnTimer(int timer) {
  // Timer numbers follow the Timer enum, which is also the order RegisterTimers adds them in.
  switch (timer) {
    case ShoriTimer: ShoriTimer_Timer(); break;
    case MidiTimer: MidiTimer_Timer(); break;
    case SenryakuTimer: SenryakuTimer_Timer(); break;
    case YasenTimer: YasenTimer_Timer(); break;
    case KoujouTimer: KoujouTimer_Timer(); break;
    case ending: Ending_Timer(); break;
    default: break;  // the battle and siege clocks join here as they are built
  }
}

void GameHooks::OnClose() { Form_Unload(); }

const plat::Surface& GameHooks::Screen() const { return U.Display[0]; }
int GameHooks::ScreenX() const { return U.DisplayLeft; }
int GameHooks::ScreenY() const { return U.DisplayTop; }
int GameHooks::GameModeNow() const { return F.GameMode; }
int GameHooks::WindowStateNow() const { return F.WindowState; }

void GameHooks::AfterHandler() {
  // Only set by the command line for test runs; normal play skips the check.
  if (!M().checkInvariants) return;
  const std::vector<std::string> broken = CheckInvariants(F);
  if (broken.empty()) return;
  // A test run stops at the first event that leaves the state inconsistent, saying what broke.
  std::fprintf(stderr, "velmora: the game state broke at %llu ms (GameMode %d, WindowState %d):\n",
               static_cast<unsigned long long>(M().loop->Now()), F.GameMode, F.WindowState);
  for (const std::string& sentence : broken) std::fprintf(stderr, "  %s\n", sentence.c_str());
  // The trace belongs to main's stack, which std::exit never unwinds, so it must be flushed here
  // or its last events are lost.
  M().loop->trace().Flush();
  // Exit code 3 keeps this failure apart from the 1 and 2 that main returns.
  std::exit(3);
}

}  // namespace velmora
