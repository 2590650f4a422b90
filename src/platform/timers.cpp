/*
 * Keeps interval timers indexed by the id that Add returns; Set arms one, and the caller polls
 * TakeDue and NextDue against its own clock. A timer runs while its interval is positive, and both
 * Set and TakeDue put its next due time at least one minimum tick after now.
 */
#include "platform/timers.h"

#include <algorithm>

namespace plat {

int Timers::Add(std::string name) {
  timers_.push_back(Timer{std::move(name), 0, 0});
  return int(timers_.size()) - 1;
}

void Timers::Set(int id, int intervalMs, std::uint64_t now) {
  Timer& timer = timers_[id];
  timer.interval = std::max(0, intervalMs);
  if (timer.interval > 0) timer.due = now + std::uint64_t(std::max(timer.interval, minTick_));
}

std::optional<int> Timers::TakeDue(std::uint64_t now) {
  std::optional<int> best;
  for (int id = 0; id < count(); ++id) {
    const Timer& t = timers_[id];
    // The strict less-than keeps the lowest id among timers due at the same time.
    if (t.interval > 0 && t.due <= now && (!best || t.due < timers_[*best].due)) best = id;
  }
  if (best) {
    Timer& t = timers_[*best];
    // The next tick counts from now, not from the old due time: a timer with interval 50, due at
    // 100 and taken at 260, next falls due at 310 rather than 150.
    t.due = now + std::uint64_t(std::max(t.interval, minTick_));
  }
  return best;
}

std::optional<std::uint64_t> Timers::NextDue() const {
  std::optional<std::uint64_t> next;
  for (const Timer& t : timers_)
    if (t.interval > 0 && (!next || t.due < *next)) next = t.due;
  return next;
}

bool Timers::AnyRunningExcept(int except) const {
  for (int id = 0; id < count(); ++id)
    if (id != except && timers_[id].interval > 0) return true;
  return false;
}

}  // namespace plat
