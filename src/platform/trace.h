// The trace of a run: one JSON line per input, timer tick, wait, sound, music command and change
// of mode, so a scripted run can be checked and two runs compared.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/json.h"

namespace plat {

class Trace {
 public:
  Trace() = default;
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  bool Open(const std::string& path);
  bool enabled() const { return file_ != nullptr; }

  // Supplies the virtual time and the two mode numbers that every line carries.
  void SetContext(std::function<std::uint64_t()> now, std::function<int()> gameMode,
                  std::function<int()> windowState);

  // Starts a line of the given event; the caller adds its own fields and calls End().
  JsonWriter& Begin(const char* ev);
  void End();

  // Writes out what is buffered; false once any line could not be written (a full disk,
  // /dev/full), so the run can say its trace is incomplete.
  bool Flush();

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  JsonWriter line_;
  std::function<std::uint64_t()> now_;
  std::function<int()> gameMode_, windowState_;
};

}  // namespace plat
