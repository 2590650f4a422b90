// The window timers. Like the old window timers: an interval of 0 stops a timer, setting an
// interval restarts its count, no interval is shorter than one tick, and a timer that fell behind
// fires once, never in a burst to catch up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class Timers {
 public:
  static constexpr int kDefaultMinTickMs = 16;

  explicit Timers(int minTickMs = kDefaultMinTickMs) : minTick_(minTickMs < 1 ? 1 : minTickMs) {}

  int Add(std::string name);
  void Set(int id, int intervalMs, std::uint64_t now);
  int interval(int id) const { return timers_[id].interval; }
  bool running(int id) const { return timers_[id].interval > 0; }
  const std::string& name(int id) const { return timers_[id].name; }
  int count() const { return int(timers_.size()); }

  // The timer that is due at `now`, the earliest first (ties in the order the timers were added).
  // Its next tick is scheduled from `now`, so a late timer ticks once.
  std::optional<int> TakeDue(std::uint64_t now);
  // When the next timer falls due; nothing when none runs.
  std::optional<std::uint64_t> NextDue() const;
  // Whether any timer other than `except` runs.
  bool AnyRunningExcept(int except) const;

 private:
  struct Timer {
    std::string name;
    int interval = 0;
    std::uint64_t due = 0;
  };
  int minTick_;
  std::vector<Timer> timers_;
};

}  // namespace plat
