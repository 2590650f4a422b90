// The game on a headless machine for a benchmark: a fresh state, the virtual clock and the built
// game folder, started as the program starts it (Form_Load), with the generator seeded.
#pragma once

#include <string>

#include "draw/ui.h"
#include "engine/machine.h"
#include "platform/event_loop.h"
#include "platform/headless_backend.h"
#include "platform/text.h"
#include "shell/game_hooks.h"
#include "shell/program.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/launch.h"

// Its parts stand in the order they are built: the loop needs the backend, timers and trace.
struct HeadlessGame {
  explicit HeadlessGame(plat::TextRenderer& text) {
    velmora::F = velmora::Form1{};
    velmora::U = velmora::Ui{};
    velmora::RegisterTimers(timers);
    loop.SetHooks(&hooks);
    velmora::M().loop = &loop;
    velmora::M().text = &text;
    velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
    velmora::Rng().Seed(5);
  }
  ~HeadlessGame() { velmora::M().loop = nullptr; }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // False, with the reason in `error`, when the game folder cannot be read.
  bool Start(std::string& error) { return velmora::Form_Load(error); }

  plat::HeadlessBackend backend;
  plat::Timers timers;
  plat::Trace trace;
  plat::EventLoop loop{backend, timers, trace};
  velmora::GameHooks hooks;
};
