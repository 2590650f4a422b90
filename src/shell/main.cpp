// The program: reads the command line, opens the window (or runs headless) and runs the game.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/edition.h"
#include "engine/machine.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/headless_backend.h"
#include "platform/midi_info.h"
#include "platform/run_journal.h"
#include "platform/screenshots.h"
#include "platform/script.h"
#include "platform/sdl_backend.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "save/settings_file.h"
#include "shell/command_line.h"
#include "shell/game_hooks.h"
#include "shell/program.h"
#include "shell/script_runner.h"
#include "shell/state_dump.h"
#include "state/form1.h"
#include "state/launch.h"

using namespace velmora;

namespace {

std::optional<std::uint64_t> MidiLength(const std::string& path) {
  double ms = 0;
  if (!plat::MidiDurationMs(path, ms, nullptr)) return std::nullopt;
  return std::uint64_t(ms);
}

// A script is a few thousand lines at most; more is no script of ours.
constexpr std::size_t kScriptFileLimit = 16u << 20;

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kEdition.program, message.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error))
    return Fail(2, error + "\n" + UsageText(kEdition.program));
  if (options.help) {
    std::fputs(UsageText(kEdition.program).c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %d.%d.%d\n", kEdition.title, kEdition.major, kEdition.minor, kEdition.revision);
    return 0;
  }

  // A folder that is not there would only show up later as a string of missing files.
  if (!options.gameDir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(options.gameDir, ec))
      return Fail(2, "the game folder " + options.gameDir + " is not a folder that can be read");
  }

  std::vector<plat::ScriptCommand> script;
  if (!options.script.empty()) {
    std::string text, why;
    if (!plat::ReadRegularFile(options.script, kScriptFileLimit, text, why))
      return Fail(2, "cannot read the script " + options.script + ": " + why);
    if (!plat::ParseScript(text, options.script, script, error)) return Fail(2, error);
  }

  Launch().folder = options.gameDir.empty() ? plat::ProgramFolder() : options.gameDir;
  if (Launch().folder.back() != '/') Launch().folder += '/';
  Launch().seed = options.seed;
  M().checkInvariants = options.checkInvariants;

  // One game at a time per game folder; the second start ends before it shows anything, and says
  // so, so that a script run by a tool is not taken for a success.
  plat::InstanceLock lock;
  if (lock.Acquire(Launch().folder + kEdition.program + ".lock") ==
      plat::InstanceLock::Result::HeldElsewhere)
    return Fail(1, "the game in " + Launch().folder + " is already running; only one at a time");

  // A journal fixes the seed, so that its games draw what they drew when it was recorded.
  plat::Journal journal;
  if (!options.replay.empty()) {
    if (!journal.Load(options.replay, error)) return Fail(2, error);
    if (journal.edition() != kEdition.number)
      return Fail(2, options.replay + " is a journal of edition " +
                         std::to_string(journal.edition()) + ", not of this one");
    Launch().seed = journal.seed();
  } else if (!options.record.empty()) {
    if (!Launch().seed)
      Launch().seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    if (!journal.Create(options.record, *Launch().seed, kEdition.number, error))
      return Fail(2, error);
  }

  const Settings settings = ReadSettings(Launch().folder);
  F.FullScreen = settings.fullScreen;

  std::unique_ptr<plat::Backend> backend;
  plat::HeadlessBackend* headless = nullptr;
  if (options.headless) {
    auto h = std::make_unique<plat::HeadlessBackend>(MidiLength);
    headless = h.get();
    backend = std::move(h);
  } else {
    plat::WindowOptions window;
    window.title = kEdition.title;
    window.fullScreen = kEdition.number == 3 && F.FullScreen == -1;
    window.fullScreenToggle = kEdition.number == 3;
    window.wholeMultiples = settings.wholeMultiples;
    window.centred = kEdition.number == 4;
    window.scale = options.scale;
    window.soundFont = settings.soundFont;
    window.musicVolume = settings.musicVolume;
    window.effectVolume = settings.effectVolume;
    window.screenshotFolder = plat::ScreenshotFolder();
    window.tell = [](const std::string& line) {
      std::fprintf(stderr, "%s: %s\n", kEdition.program, line.c_str());
    };
    backend = plat::SdlBackend::Create(window, error);
    if (!backend) return Fail(1, error + " (try --headless)");
  }
  if (journal.active())
    backend = std::make_unique<plat::JournalBackend>(std::move(backend), journal);

  plat::TextRenderer text;
  if (!text.ok()) std::fprintf(stderr, "%s: %s\n", kEdition.program, text.describe().c_str());
  M().text = &text;

  // The shots' folder is made up front, as the trace's and the dump's files are, so that a
  // script does not run for minutes only to fail at its first shot.
  if (headless && !options.shots.empty()) {
    std::error_code made;
    std::filesystem::create_directories(options.shots, made);
    if (made)
      return Fail(2, "cannot make the shots folder " + options.shots + ": " + made.message());
  }

  plat::Timers timers;
  RegisterTimers(timers);
  plat::Trace trace;
  if (!options.trace.empty() && !trace.Open(options.trace))
    return Fail(2, "cannot write the trace " + options.trace);
  plat::EventLoop loop(*backend, timers, trace);
  GameHooks hooks;
  loop.SetHooks(&hooks);
  trace.SetContext([&] { return loop.Now(); }, [] { return int(F.GameMode); },
                   [] { return int(F.WindowState); });
  M().loop = &loop;
  if (journal.active()) loop.SetJournal(&journal);
  // Closing the window ends the run at once; its state dump, when one is asked for, goes first.
  loop.SetExitAction([&] {
    if (!options.dumpState.empty()) WriteStateDump(options.dumpState);
    trace.Flush();
  });

  if (!Form_Load(error)) {
    trace.Flush();
    M().loop = nullptr;
    return Fail(1, "cannot start a new game: " + error);
  }

  int status = 0;
  if (journal.replaying()) {
    while (loop.ReplayOne()) {
    }
    if (!journal.fault().empty()) status = Fail(1, journal.fault());
    journal.EndReplay();
    // In the window the player plays on from where the journal ends.
    if (!headless) loop.Run();
    if (headless && options.shotsNamed &&
        !SaveWindowShot((std::filesystem::path(options.shots) / "replay-end.png").string()))
      status = Fail(2, "cannot write the picture replay-end.png in " + options.shots);
    if (!options.dumpState.empty() && !WriteStateDump(options.dumpState))
      status = Fail(2, "cannot write the state dump " + options.dumpState);
  } else if (headless) {
    ScriptResult result;
    if (script.empty()) {
      if (!loop.RunUntilIdle(MidiTimer, 600000))
        result = {1, "the game never waited for input"};
    } else {
      result = RunScript(script, options.script, *headless, options.shots);
    }
    if (result.exitCode != 0) {
      std::fprintf(stderr, "%s: %s\n", kEdition.program, result.message.c_str());
      status = result.exitCode;
    }
    if (!options.dumpState.empty() && !WriteStateDump(options.dumpState))
      status = Fail(2, "cannot write the state dump " + options.dumpState);
  } else {
    loop.Run();
    if (!options.dumpState.empty() && !WriteStateDump(options.dumpState))
      status = Fail(2, "cannot write the state dump " + options.dumpState);
  }
  if (!trace.Flush()) status = Fail(2, "cannot write the whole trace " + options.trace);
  M().loop = nullptr;
  return status;
}
