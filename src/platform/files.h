// The game's files: where its folder is, the settings file and the one-instance lock.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The folder that holds the running program, with a trailing '/'.
std::string ProgramFolder();

// A value of an INI file's text, written in UTF-8 or Shift-JIS; section and key names compare as
// the old profile reader did (case-insensitive for ASCII), the value is returned in UTF-8 with
// surrounding spaces removed. A missing section or key gives `fallback`.
std::string IniValueOf(std::string text, std::string_view section, std::string_view key,
                       std::string_view fallback);

// Converts Shift-JIS (code page 932) text to UTF-8; text that already is UTF-8 is returned as is.
std::string ToUtf8(std::string_view bytes);

// Holds a lock on a file in the game folder for as long as the process lives. The system drops it
// when the process ends, however it ends, so a crashed run never blocks the next start.
class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  enum class Result { Acquired, HeldElsewhere, Unavailable };
  Result Acquire(const std::string& path);

 private:
  int fd_ = -1;
};

}  // namespace plat
