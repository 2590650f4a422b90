// The command line. A plain start takes none of it; the options serve tests, tools and players
// who want a bigger window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool checkInvariants = false;
  std::optional<std::uint64_t> seed;
  std::string gameDir;
  std::string script;
  std::string trace;
  std::string shots = ".";
  bool shotsNamed = false;  // --shots was given (a replay writes its last picture only then)
  std::string dumpState;
  int scale = 0;  // 0: the largest whole multiple that fits the screen
  std::string record;  // the journal to write
  std::string replay;  // the journal to play back
};

// False, with a message naming the bad option, when the command line cannot be used.
bool ParseCommandLine(int argc, char** argv, Options& options, std::string& error);
std::string UsageText(const char* program);

}  // namespace velmora
