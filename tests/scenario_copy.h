// A copy of the built game's scenario (dat/ and dat2/) in a temporary folder, for tests that
// damage or rewrite its files, with the game pointed at the copy while the test runs.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "state/launch.h"
#include "test_folder.h"

class ScenarioCopy : public TestFolder {
 public:
  ScenarioCopy() {
    for (const char* dir : {"dat", "dat2"})
      std::filesystem::copy(std::string(VELMORA_GAME_DIR) + "/" + dir, *this / dir,
                            std::filesystem::copy_options::recursive);
    velmora::Launch().folder = path() + "/";
  }
  ~ScenarioCopy() { velmora::Launch().folder = std::string(VELMORA_GAME_DIR) + "/"; }

  std::string Read(const std::string& relative) const { return ReadFile(*this / relative); }

  // The values of a number file as written, in order.
  std::vector<std::string> Values(const std::string& relative) const {
    std::string text = Read(relative);
    for (char& c : text)
      if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
    std::istringstream in(text);
    std::vector<std::string> values;
    for (std::string v; in >> v;) values.push_back(v);
    return values;
  }

  void WriteValues(const std::string& relative, const std::vector<std::string>& values,
                   const std::string& separator) const {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? separator : "") + values[i];
    Write(relative, text);
  }

  // Replaces value `position` (from 1) of a number file.
  void SetValue(const std::string& relative, std::size_t position, const std::string& value) const {
    std::vector<std::string> values = Values(relative);
    values.at(position - 1) = value;
    WriteValues(relative, values, ",");
  }
};
