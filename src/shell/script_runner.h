// Runs a headless game from a script, through the same input path as the window.
#pragma once

#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/script.h"

namespace velmora {

struct ScriptResult {
  int exitCode = 0;     // 0 done, 1 the game never waited for input, 2 a line could not be done
  std::string message;  // what went wrong, naming the line
};

ScriptResult RunScript(const std::vector<plat::ScriptCommand>& commands, const std::string& fileName,
                       plat::HeadlessBackend& backend, const std::string& shotsDir);

// The window as the player would see it now, written as a PNG.
bool SaveWindowShot(const std::string& path);

}  // namespace velmora
