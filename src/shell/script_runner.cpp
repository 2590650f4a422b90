/*
 * Plays a script into the game's event loop the way the window's input would arrive. Clicks become
 * a mouse-down and mouse-up pair, keys and moves single events, and click-com and click-city first
 * look up their target's centre on the screen as it stands now. After each command the posted
 * input is dispatched, so every command acts on the state the last one left. Advance and
 * wait-input run the loop's clock, while shot and dump write the window or the state to files the
 * script names. The first command that cannot be done ends the run with an exit code and a message
 * naming its line.
 */
#include "shell/script_runner.h"

#include <cstdint>
#include <vector>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/image_io.h"
#include "screens/war_script.h"
#include "platform/text_escape.h"
#include "platform/whole_file.h"
#include "shell/script_targets.h"
#include "shell/state_dump.h"
#include "state/form1.h"
#include "state/form1_set.h"

namespace velmora {

// The window is composed from U.Display[0] at its current offsets, encoded as PNG and written out;
// false when the encoding or the write fails.
bool SaveWindowShot(const std::string& path) {
  plat::Surface window;
  plat::ComposeWindow(U.Display[0], U.DisplayLeft, U.DisplayTop, window);
  // Named by the user: a device or link there is written through, never replaced.
  std::vector<std::uint8_t> file;
  return plat::EncodePng(window, file) && plat::WriteNamedFile(path, file.data(), file.size());
}

namespace {

// A whole click is a down and an up at the same point with the same button; both are only posted
// here and are handled when the command's input is dispatched.
void Click(plat::EventLoop& loop, plat::MouseButton button, int x, int y) {
  plat::InputEvent e;
  e.button = button;
  e.x = x;
  e.y = y;
  e.kind = plat::InputEvent::Kind::MouseDown;
  loop.Post(e);
  e.kind = plat::InputEvent::Kind::MouseUp;
  loop.Post(e);
}

}  // namespace

ScriptResult RunScript(const std::vector<plat::ScriptCommand>& commands, const std::string& fileName,
                       plat::HeadlessBackend& backend, const std::string& shotsDir) {
  using Verb = plat::ScriptCommand::Verb;
  plat::EventLoop& loop = *M().loop;
  // The message names the script file and the command's line, as in "a.txt:12: no city 40".
  auto fail = [&](int code, const plat::ScriptCommand& c, const std::string& why) {
    return ScriptResult{code, fileName + ":" + std::to_string(c.line) + ": " + why};
  };

  for (const plat::ScriptCommand& c : commands) {
    // Once the game has asked to quit, the remaining commands are skipped and the run still counts
    // as done.
    if (loop.quitting()) break;
    int x = c.a, y = c.b;
    switch (c.verb) {
      case Verb::Click:
        Click(loop, plat::MouseButton::Left, x, y);
        break;
      case Verb::RightClick:
        Click(loop, plat::MouseButton::Right, x, y);
        break;
      case Verb::ClickCom:
        if (!CommandCentre(c.a, x, y))
          return fail(2, c, "no command rectangle " + std::to_string(c.a) + " on the screen now");
        Click(loop, plat::MouseButton::Left, x, y);
        break;
      case Verb::ClickCity:
        if (!CityCentre(c.a, x, y)) return fail(2, c, "no city " + std::to_string(c.a));
        Click(loop, plat::MouseButton::Left, x, y);
        break;
      case Verb::Move: {
        plat::InputEvent e;
        e.kind = plat::InputEvent::Kind::MouseMove;
        e.x = x;
        e.y = y;
        loop.Post(e);
        break;
      }
      case Verb::Key: {
        plat::InputEvent e;
        e.kind = plat::InputEvent::Kind::KeyDown;
        e.key = c.a;
        e.shift = c.shift;
        e.ctrl = c.ctrl;
        loop.Post(e);
        break;
      }
      case Verb::HoldSpace:
        backend.SetSpaceHeld(c.on);
        break;
      case Verb::Advance:
        loop.RunFor(std::uint64_t(c.a));
        break;
      case Verb::WaitInput:
        // Timing out here is the only way a run ends with exit code 1.
        if (!loop.RunUntilIdle(MidiTimer, std::uint64_t(c.a)))
          return fail(1, c, "the game was still busy after " + std::to_string(c.a) +
                                " ms; gave up waiting for it to wait for input");
        break;
      case Verb::Shot:
        if (!SaveWindowShot(shotsDir + "/" + c.name + ".png"))
          return fail(2, c, "cannot write the shot " +
                                plat::EscapeControls(shotsDir + "/" + c.name + ".png"));
        break;
      case Verb::Dump:
        if (!WriteStateDump(c.name))
          return fail(2, c, "cannot write the dump " + plat::EscapeControls(c.name));
        break;
      case Verb::Set: {
        // A fixture: one field as named, nothing recounted.
        std::string why;
        if (!SetField(F, c.name, c.value, why)) return fail(2, c, plat::EscapeControls(why));
        break;
      }
      case Verb::WarResult:
        SetScriptedWarResult(c.a);
        break;
      case Verb::Quit:
        return {};
    }
    // Delivering the posted events before the next command is read keeps the order of the script.
    loop.DispatchPendingInput();
  }
  return {};
}

}  // namespace velmora
