// Game hooks that keep the screen as it stood at every pause that followed a change, so a test
// can look at the frames of a scene that passes inside one handler.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dump_fields.h"
#include "game_fixture.h"
#include "platform/image_io.h"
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

// The game fixture watched through the recorder: the screens and the trace's waits and sounds
// since a mark.
struct RecordedScenes : GameFixture {
  ScreenRecorder recorder;
  std::size_t mark = 0;

  void SetUp() override {
    GameFixture::SetUp();
    loop.SetHooks(&recorder);
  }
  void Mark() {
    mark = TraceLines().size();
    recorder.screens.clear();
  }
  // The waits and sounds since the mark, in order: "w20", "s19", ...
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    const std::vector<std::string> lines = TraceLines();
    for (std::size_t i = mark; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      auto value = [&](const char* key) {
        return std::stoi(line.substr(line.find(key) + std::string(key).size()));
      };
      if (line.find("\"ev\":\"wait\"") != std::string::npos)
        events.push_back("w" + std::to_string(value("\"ms\":")));
      else if (line.find("\"ev\":\"sound\"") != std::string::npos)
        events.push_back("s" + std::to_string(value("\"n\":")));
    }
    return events;
  }
  // Keeps `screen` beside the built game, for a look at what the player saw.
  static void Keep(const plat::Surface& screen, const std::string& name) {
    std::filesystem::create_directories(ShotsFolder());
    EXPECT_TRUE(plat::SavePng((ShotsFolder() / (name + ".png")).string(), screen)) << name;
  }
};
