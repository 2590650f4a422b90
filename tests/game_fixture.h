// The game on a headless machine, for tests that call its routines directly: a fresh state, the
// virtual clock, the built game folder and a trace the test can read.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "platform/text.h"
#include "run_program.h"
#include "shell/game_hooks.h"
#include "shell/script_targets.h"
#include "state/form1.h"
#include "state/launch.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    velmora::F = velmora::Form1{};
    velmora::U = velmora::Ui{};
    velmora::RegisterTimers(timers);
    trace.Open(folder / "trace.jsonl");
    trace.SetContext([this] { return loop.Now(); }, [] { return int(velmora::F.GameMode); },
                     [] { return int(velmora::F.WindowState); });
    loop.SetHooks(&hooks);
    velmora::M().loop = &loop;
    velmora::M().text = &Text();
    velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
    // Every test plays the same game: a new game draws from a fixed seed, never the clock.
    velmora::Launch().seed = 1;
    velmora::Launch().newGames = 0;
    for (plat::Surface& d : velmora::U.Display) d.Resize(768, 576);
  }
  void TearDown() override { velmora::M().loop = nullptr; }

  static plat::TextRenderer& Text() {
    static plat::TextRenderer text;
    return text;
  }

  // A left click at (x, y) of the game's picture, posted for the loop to handle.
  void ClickAt(int x, int y) {
    plat::InputEvent e;
    e.button = plat::MouseButton::Left;
    e.x = x;
    e.y = y;
    e.kind = plat::InputEvent::Kind::MouseDown;
    loop.Post(e);
    e.kind = plat::InputEvent::Kind::MouseUp;
    loop.Post(e);
  }

  // A click on the middle of command `n`'s rectangle, as a player would make it; false when the
  // command has no place on the screen now.
  bool ClickCommand(int n) {
    int x = 0, y = 0;
    if (!velmora::CommandCentre(n, x, y)) return false;
    ClickAt(x, y);
    return true;
  }

  // A click on city c of the map; false when it has no place there.
  bool ClickCity(int c) {
    int x = 0, y = 0;
    if (!velmora::CityCentre(c, x, y)) return false;
    ClickAt(x, y);
    return true;
  }

  // Runs the game until it waits for the player (at most an hour of game time).
  bool Idle() { return loop.RunUntilIdle(velmora::MidiTimer, 3'600'000); }

  std::vector<std::string> TraceLines() {
    trace.Flush();
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(folder / "trace.jsonl"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TestFolder folder;
  plat::HeadlessBackend backend;
  plat::Timers timers;
  plat::Trace trace;
  plat::EventLoop loop{backend, timers, trace};
  velmora::GameHooks hooks;
};
