/*
 * Writes one JSON object per line. Begin resets the single shared line and stamps the time, the
 * event and both mode numbers, the caller appends its own fields, and End closes the line and
 * writes it. Write errors are only remembered here and are reported by Flush.
 */
#include "platform/trace.h"

namespace plat {

Trace::~Trace() {
  if (file_) std::fclose(file_);
}

bool Trace::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void Trace::SetContext(std::function<std::uint64_t()> now, std::function<int()> gameMode,
                       std::function<int()> windowState) {
  now_ = std::move(now);
  gameMode_ = std::move(gameMode);
  windowState_ = std::move(windowState);
}

JsonWriter& Trace::Begin(const char* ev) {
  line_ = JsonWriter();
  line_.BeginObject();
  // Before SetContext, the time and both modes are written as 0.
  line_.Field("t", now_ ? now_() : 0);
  line_.Field("ev", std::string_view(ev));
  line_.Field("GameMode", gameMode_ ? gameMode_() : 0);
  line_.Field("WindowState", windowState_ ? windowState_() : 0);
  return line_;
}

void Trace::End() {
  line_.EndObject();
  if (file_) {
    const std::string& text = line_.text();
    // A short write or a failed newline sets failed_, which nothing clears, and later lines are
    // still written.
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
        std::fputc('\n', file_) == EOF)
      failed_ = true;
  }
}

bool Trace::Flush() {
  if (file_ && std::fflush(file_) != 0) failed_ = true;
  return !failed_;
}

}  // namespace plat
