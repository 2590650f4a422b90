#include "shell/game_hooks.h"

#include <cstdio>

#include "shell/input.h"
#include "shell/machine.h"
#include "shell/program.h"
#include "state/form1.h"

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
  switch (timer) {
    case ShoriTimer: ShoriTimer_Timer(); break;
    case MidiTimer: MidiTimer_Timer(); break;
    default: break;  // the campaign, battle, siege and ending clocks join here as they are built
  }
}

void GameHooks::OnClose() { Form_Unload(); }

const plat::Surface& GameHooks::Screen() const { return F.Display[0]; }
int GameHooks::ScreenX() const { return F.DisplayLeft; }
int GameHooks::ScreenY() const { return F.DisplayTop; }
int GameHooks::GameModeNow() const { return F.GameMode; }
int GameHooks::WindowStateNow() const { return F.WindowState; }

void GameHooks::AfterHandler() {}

}  // namespace velmora
