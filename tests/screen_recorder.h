// Game hooks that keep the screen as it stood at every pause that followed a change, so a test
// can look at the frames of a scene that passes inside one handler.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "shell/game_hooks.h"

struct ScreenRecorder : velmora::GameHooks {
  mutable std::vector<plat::Surface> screens;
  mutable std::uint64_t seen = 0;
  const plat::Surface& Screen() const override {
    const plat::Surface& s = velmora::GameHooks::Screen();
    if (s.generation() != seen) {
      seen = s.generation();
      screens.push_back(s);
    }
    return s;
  }
};
