/*
 * Turns argv into Options, stopping at the first bad argument with a message in error, and builds
 * the usage text. Flags set booleans, path options take the next argument and refuse an empty one,
 * and the number options must be whole decimals with nothing after them. After the loop two
 * combinations are refused: a script without --headless, and a replay together with a script or a
 * recording.
 */
#include "shell/command_line.h"

#include <charconv>
#include <string_view>

namespace velmora {
namespace {

// True only when all of the text is a number of T: "12" passes, while "12x", "" and "-1" for an
// unsigned T fail, as does a value outside T's range.
template <typename T>
bool ParseWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as this option's value and steps i past it; an option last on the
    // line fails.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      into = argv[++i];
      return true;
    };
    // An empty name would quietly mean the program's folder, no trace, or the root folder.
    auto path = [&](std::string& into) {
      if (!value(into)) return false;
      if (into.empty()) error = std::string(arg) + " needs a name, not an empty one";
      return !into.empty();
    };
    // An option given twice is accepted, and its last value wins.
    std::string v;
    if (arg == "--help" || arg == "-h") o.help = true;
    else if (arg == "--version") o.version = true;
    else if (arg == "--headless") o.headless = true;
    else if (arg == "--check-invariants") o.checkInvariants = true;
    else if (arg == "--game-dir") { if (!path(o.gameDir)) return false; }
    else if (arg == "--script") { if (!path(o.script)) return false; }
    else if (arg == "--trace") { if (!path(o.trace)) return false; }
    else if (arg == "--shots") { if (!path(o.shots)) return false; o.shotsNamed = true; }
    else if (arg == "--dump-state") { if (!path(o.dumpState)) return false; }
    else if (arg == "--record") { if (!path(o.record)) return false; }
    else if (arg == "--replay") { if (!path(o.replay)) return false; }
    else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v)) return false;
      if (!ParseWhole(v, seed)) {
        error = "--seed needs a whole number 0 or more, not '" + v + "'";
        return false;
      }
      o.seed = seed;
    } else if (arg == "--scale") {
      if (!value(v)) return false;
      // An explicit 0 is refused even though 0 in Options means the scale that fits.
      if (!ParseWhole(v, o.scale) || o.scale < 1 || o.scale > 8) {
        error = "--scale needs a whole number 1..8, not '" + v + "'";
        return false;
      }
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
  }
  // Checked after the loop, so the order of the options does not matter.
  if (!o.headless && !o.script.empty()) {
    error = "--script needs --headless";
    return false;
  }
  if (!o.replay.empty() && (!o.script.empty() || !o.record.empty())) {
    error = "--replay plays a journal alone, without --script or --record";
    return false;
  }
  return true;
}

// Each option has a padded line here; a new option needs a line here as well as a branch above.
std::string UsageText(const char* program) {
  return std::string("Usage: ") + program + " [options]\n" +
         "  --help                this text\n"
         "  --version             the program's version\n"
         "  --scale N             show the window N times as large (default: what fits)\n"
         "  --seed N              seed the random numbers with N instead of the clock\n"
         "  --game-dir DIR        the game's folder (default: the program's own)\n"
         "  --headless            no window, no sound, a virtual clock\n"
         "  --script FILE         drive a headless run from FILE\n"
         "  --trace FILE          write the run's events to FILE, one JSON line each\n"
         "  --shots DIR           where the script's shots go (default: .)\n"
         "  --dump-state FILE     write the game's state to FILE at the end of the run\n"
         "  --record FILE         write a journal of the game to FILE, to be played again\n"
         "  --replay FILE         play the journal FILE again (headless or in the window)\n"
         "  --check-invariants    check the game's state after every event\n";
}

}  // namespace velmora
