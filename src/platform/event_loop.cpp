/*
 * Runs the game's event loop. Input from the backend is queued, with runs of mouse moves merged.
 * Each queued input or due timer then goes to the hooks one at a time, followed by the hooks'
 * after-handler step and a present only when the screen changed. Run, RunFor and RunUntilIdle
 * differ in when they stop. Pause lets time pass inside a handler while still pumping input; the
 * space key can cut it short. With a journal, inputs, ticks, cuts and closes are recorded with
 * their time since SetJournal, and a replay feeds them back in place of live input.
 */
#include "platform/event_loop.h"

#include <algorithm>
#include <cstdlib>

namespace plat {

// Short names for the trace; "?" covers a value outside the enum.
const char* KindName(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::MouseDown: return "down";
    case InputEvent::Kind::MouseMove: return "move";
    case InputEvent::Kind::MouseUp: return "up";
    case InputEvent::Kind::KeyDown: return "key";
  }
  return "?";
}

const char* ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return "left";
    case MouseButton::Right: return "right";
    case MouseButton::Middle: return "middle";
    case MouseButton::None: break;
  }
  return "none";
}

EventLoop::EventLoop(Backend& backend, Timers& timers, Trace& trace)
    : backend_(backend), timers_(timers), trace_(trace) {}

// The timers take the current clock as the start of the interval.
void EventLoop::SetTimer(int id, int intervalMs) { timers_.Set(id, intervalMs, Now()); }

void EventLoop::Post(const InputEvent& event) {
  // Mouse moves coalesce: only the latest position of a run of moves is handled.
  if (event.kind == InputEvent::Kind::MouseMove && !queue_.empty() &&
      queue_.back().kind == InputEvent::Kind::MouseMove) {
    queue_.back() = event;
    return;
  }
  queue_.push_back(event);
}

// Each pump also checks for a close request, so closing the window is noticed whenever input is
// pumped.
void EventLoop::PumpInput() {
  std::deque<InputEvent> arrived;
  backend_.Pump(arrived);
  // A replay's input is the journal's alone.
  if (journal_ && journal_->replaying()) arrived.clear();
  // Through Post, so new moves merge with a move already at the back of the queue.
  for (const InputEvent& e : arrived) Post(e);
  if (backend_.CloseRequested()) CloseNow();
}

void EventLoop::CloseNow() {
  // Closing the window ends the run at once, even in the middle of a handler's pause: the game
  // keeps nothing unsaved that a later step would write.
  if (journal_ && journal_->recording()) {
    JournalEntry e;
    e.kind = JournalEntry::Kind::Close;
    e.pause = currentPause_;
    Note(e);
  }
  if (hooks_) hooks_->OnClose();
  if (exitAction_) exitAction_();
  std::exit(0);
}

// Input comes first: a due timer is taken only when no input waits, and at most one of either is
// handled per call.
bool EventLoop::DispatchOne() {
  if (quitting_) return false;
  PumpInput();
  if (!queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    Dispatch(e);
    return true;
  }
  if (std::optional<int> id = timers_.TakeDue(Now())) {
    DispatchTimer(*id);
    return true;
  }
  return false;
}

// Handles only what is already queued, without pumping or firing timers, and stops once quitting_
// is set.
void EventLoop::DispatchPendingInput() {
  while (!quitting_ && !queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    Dispatch(e);
  }
}

// Trace and journal see the event before the handler runs, so a recording holds the input even if
// the handler ends the run.
void EventLoop::Dispatch(const InputEvent& e) {
  if (trace_.enabled()) {
    JsonWriter& j = trace_.Begin("input");
    j.Field("kind", std::string_view(KindName(e.kind)));
    if (e.kind == InputEvent::Kind::KeyDown) {
      j.Field("key", e.key).Field("shift", e.shift).Field("ctrl", e.ctrl);
    } else {
      j.Field("button", std::string_view(ButtonName(e.button))).Field("x", e.x).Field("y", e.y);
    }
    trace_.End();
  }
  if (journal_ && journal_->recording()) {
    JournalEntry entry;
    entry.kind = JournalEntry::Kind::Input;
    entry.input = e;
    Note(entry);
  }
  inHandler_ = true;
  if (hooks_) hooks_->OnInput(e);
  AfterHandler();
}

void EventLoop::DispatchTimer(int id) {
  if (trace_.enabled()) {
    trace_.Begin("tick").Field("timer", timers_.name(id));
    trace_.End();
  }
  if (journal_ && journal_->recording()) {
    JournalEntry entry;
    entry.kind = JournalEntry::Kind::Tick;
    entry.timer = timers_.name(id);
    Note(entry);
  }
  inHandler_ = true;
  if (hooks_) hooks_->OnTimer(id);
  AfterHandler();
}

// The flag drops, a mode change is traced, the hooks finish, and only then is the screen shown, so
// a present sees the finished frame.
void EventLoop::AfterHandler() {
  inHandler_ = false;
  TraceMode();
  if (hooks_) hooks_->AfterHandler();
  PresentIfChanged();
}

// A mode line is written only when the pair of game mode and window state differs from the last
// pair traced.
void EventLoop::TraceMode() {
  if (!trace_.enabled() || !hooks_) return;
  std::pair<int, int> now{hooks_->GameModeNow(), hooks_->WindowStateNow()};
  if (tracedModes_ == now) return;
  tracedModes_ = now;
  trace_.Begin("mode");
  trace_.End();
}

// Nothing is sent to the backend when neither the screen's generation nor its offset moved since
// the last present.
void EventLoop::PresentIfChanged() {
  if (!hooks_) return;
  const Surface& screen = hooks_->Screen();
  const int x = hooks_->ScreenX(), y = hooks_->ScreenY();
  if (screen.generation() == presentedGeneration_ && x == presentedX_ && y == presentedY_) return;
  backend_.Present(screen, x, y);
  presentedGeneration_ = screen.generation();
  presentedX_ = x;
  presentedY_ = y;
}

void EventLoop::Run() {
  while (!quitting_) {
    if (DispatchOne()) continue;
    std::optional<std::uint64_t> next = timers_.NextDue();
    // With no timer running the game only waits for the player; wake now and then anyway.
    backend_.IdleUntil(next ? *next : Now() + 1000);
  }
}

// Example: RunFor(500) at clock 1000 handles what falls due up to 1500; with the next timer at
// 1700 it stops dispatching and idles until 1500.
void EventLoop::RunFor(std::uint64_t ms) {
  const std::uint64_t end = Now() + ms;
  while (!quitting_) {
    // A handler's pauses may carry the clock past the end; what falls due after it waits.
    if (Now() > end && queue_.empty()) break;
    if (DispatchOne()) continue;
    std::optional<std::uint64_t> next = timers_.NextDue();
    if (!next || *next > end) break;
    backend_.IdleUntil(*next);
  }
  if (!quitting_ && Now() < end) backend_.IdleUntil(end);
}

// True once the queue is empty and no timer but exempt runs; false when the limit passes first or
// the next timer falls due after it. A quit counts as idle.
bool EventLoop::RunUntilIdle(int exempt, std::uint64_t limitMs) {
  const std::uint64_t limit = Now() + limitMs;
  while (!quitting_) {
    if (queue_.empty() && !timers_.AnyRunningExcept(exempt)) return true;
    if (DispatchOne()) {
      if (Now() > limit) return false;
      continue;
    }
    std::optional<std::uint64_t> next = timers_.NextDue();
    if (!next || *next > limit) return false;
    backend_.IdleUntil(*next);
  }
  return true;
}

void EventLoop::Pause(int ms) {
  if (trace_.enabled()) {
    TraceMode();
    trace_.Begin("wait").Field("ms", ms);
    trace_.End();
  }
  const std::uint64_t start = Now();
  // A negative ms is treated as zero.
  const std::uint64_t span = std::uint64_t(std::max(ms, 0));
  // Each pause gets the next serial number; the journal ties cuts and closes to it, so a replay
  // must pause in the same order as the recording.
  currentPause_ = pauses_++;
  const bool replaying = journal_ && journal_->replaying();
  while (!quitting_) {
    PumpInput();
    PresentIfChanged();
    if (replaying) {
      // The journal says where the player's space key or the window's close ended this pause.
      const JournalEntry* next = journal_->Peek();
      if (next && next->pause == currentPause_ && next->kind == JournalEntry::Kind::Cut) {
        // A cut is timed from this pause's start, a close below from the journal's start.
        WaitUntil(start + next->elapsed);
        journal_->Skip();
        break;
      }
      if (next && next->pause == currentPause_ && next->kind == JournalEntry::Kind::Close) {
        WaitUntil(journal_->start + next->time);
        journal_->Skip();
        CloseNow();
      }
    } else if (backend_.SpaceHeld()) {
      if (journal_ && journal_->recording()) {
        JournalEntry e;
        e.kind = JournalEntry::Kind::Cut;
        e.pause = currentPause_;
        e.elapsed = Now() - start;
        Note(e);
      }
      break;
    }
    // "More than ms" has passed: the old tick count moved in whole milliseconds.
    if (Now() - start > span) break;
    // Sleeps at most to one millisecond past the span, the first moment the test above can pass:
    // ms 100 from clock 2000 ends at 2101.
    backend_.PauseSlice(start + span + 1);
  }
  // -1 means no pause is running; a close outside any pause is journalled with it.
  currentPause_ = -1;
}

void EventLoop::SetJournal(Journal* journal) {
  journal_ = journal;
  // Every journal time counts from this moment.
  if (journal_) journal_->start = Now();
}

void EventLoop::Note(JournalEntry entry) {
  // Uses journal_ unchecked; each caller tests it first.
  entry.time = Now() - journal_->start;
  journal_->Note(entry);
}

// Keeps pumping while waiting, so a close request still ends the run.
void EventLoop::WaitUntil(std::uint64_t time) {
  while (Now() < time) {
    PumpInput();
    backend_.PauseSlice(time);
  }
}

// Applies the next journal entry once the clock reaches its time. False at the journal's end or
// when the entry cannot be applied here, which is reported through WentApart.
bool EventLoop::ReplayOne() {
  if (quitting_ || !journal_ || !journal_->replaying()) return false;
  PumpInput();
  const JournalEntry* next = journal_->Peek();
  if (!next) return false;
  const JournalEntry e = *next;
  // In a window the replay keeps the recording's pace; headless the clock jumps there.
  while (Now() < journal_->start + e.time) {
    PumpInput();
    backend_.IdleUntil(journal_->start + e.time);
  }
  journal_->Skip();
  switch (e.kind) {
    case JournalEntry::Kind::Input:
      Dispatch(e.input);
      return true;
    case JournalEntry::Kind::Tick:
      // The timer is found by name; a named timer that is not running, or a name not found, is
      // reported as a divergence.
      for (int id = 0; id < timers_.count(); ++id) {
        if (timers_.name(id) != e.timer) continue;
        if (!timers_.running(id)) break;
        DispatchTimer(id);
        return true;
      }
      journal_->WentApart("the timer " + e.timer + " does not run here");
      return false;
    case JournalEntry::Kind::Close:
      // A close inside a pause belongs to Pause; met here it falls through to the divergence
      // report.
      if (e.pause < 0) CloseNow();
      break;
    case JournalEntry::Kind::Cut:
    // Cuts and music answers are not acted on here; met at this point they count as a divergence.
    case JournalEntry::Kind::Music:
      break;
  }
  journal_->WentApart("a " + std::string(e.kind == JournalEntry::Kind::Music ? "music answer"
                                                                            : "pause") +
                      " the game did not ask for");
  return false;
}

}  // namespace plat
