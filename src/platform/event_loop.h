// The one event loop of the game, the same for the real window and headless runs.
// Its order is the old window system's: waiting input is handled before any timer tick, a timer
// ticks only when no input waits, at most one tick of a timer is pending, and handlers never
// overlap. Pause() lets time pass inside a handler without running any other handler.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/backend.h"
#include "platform/run_journal.h"
#include "platform/timers.h"
#include "platform/trace.h"

namespace plat {

// What the game gives the loop.
class GameHooks {
 public:
  virtual ~GameHooks() = default;
  virtual void OnInput(const InputEvent& event) = 0;
  virtual void OnTimer(int timer) = 0;
  // The window is closing: stop the sound and the music.
  virtual void OnClose() = 0;
  virtual const Surface& Screen() const = 0;
  virtual int ScreenX() const = 0;
  virtual int ScreenY() const = 0;
  virtual int GameModeNow() const = 0;
  virtual int WindowStateNow() const = 0;
  // Called after every handler (the invariant checks of test runs).
  virtual void AfterHandler() {}
};

class EventLoop {
 public:
  EventLoop(Backend& backend, Timers& timers, Trace& trace);

  void SetHooks(GameHooks* hooks) { hooks_ = hooks; }
  Backend& backend() { return backend_; }
  Timers& timers() { return timers_; }
  Trace& trace() { return trace_; }
  std::uint64_t Now() { return backend_.Now(); }

  void SetTimer(int id, int intervalMs);
  // Queues input as if it had come from the window (the scripted runs and tests).
  void Post(const InputEvent& event);

  // Handles one waiting input, or else one due timer. False when nothing was due.
  bool DispatchOne();
  // Handles the input that waits, and nothing else.
  void DispatchPendingInput();
  // Runs until the game ends (the real window).
  void Run();
  // Runs for `ms` of the clock (headless).
  void RunFor(std::uint64_t ms);
  // Runs until nothing waits and no timer but `exempt` runs: the game waits for the player.
  // False when that did not happen within `limitMs`.
  bool RunUntilIdle(int exempt, std::uint64_t limitMs);

  // The game's pause: more than `ms` milliseconds pass, or fewer when the space key is held.
  // Input that arrives meanwhile waits in the queue; the screen stays shown.
  void Pause(int ms);

  // Ends the loop after the running handler (the game's own end).
  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }
  // What to do last when the window is closed: the caller's clean-up before the process exits.
  void SetExitAction(std::function<void()> action) { exitAction_ = std::move(action); }

  // Keeps a journal of the run from now on, or plays one back (see ReplayOne).
  void SetJournal(Journal* journal);
  // Handles the journal's next input or tick when its time has come; false at the journal's end
  // or where the game no longer matches it (the journal's fault() says where). The player's own
  // input is not heard meanwhile; closing the window still ends the run.
  bool ReplayOne();

  // Presents the screen when it changed since it was last shown.
  void PresentIfChanged();

  // Trace lines.
  void TraceMode();

 private:
  void Dispatch(const InputEvent& event);
  void DispatchTimer(int id);
  void AfterHandler();
  void CloseNow();
  void PumpInput();

  Backend& backend_;
  Timers& timers_;
  Trace& trace_;
  GameHooks* hooks_ = nullptr;
  std::deque<InputEvent> queue_;
  bool quitting_ = false;
  bool inHandler_ = false;
  std::function<void()> exitAction_;
  std::uint64_t presentedGeneration_ = ~0ULL;
  int presentedX_ = -1, presentedY_ = -1;
  std::optional<std::pair<int, int>> tracedModes_;
  Journal* journal_ = nullptr;
  int pauses_ = 0;         // the pauses so far, numbering them for the journal
  int currentPause_ = -1;  // the pause running now
  void Note(JournalEntry entry);
  void WaitUntil(std::uint64_t time);
};

}  // namespace plat
