// A game's journal: what a run did that a replay cannot work out for itself. The seed, every
// input the event loop handled and every timer tick, in the order they were handled, every pause
// the space key cut short, the music device's answers and a close of the window. Played back,
// headless or in a window, it brings the game to the same state, so a player who meets a fault
// sends one file and a test reproduces it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace plat {

struct JournalEntry {
  enum class Kind { Input, Tick, Cut, Music, Close };
  Kind kind = Kind::Input;
  std::uint64_t time = 0;  // milliseconds since the run began
  InputEvent input;        // Input
  std::string timer;       // Tick: the timer's name
  int pause = -1;          // Cut, Close: the number of the pause in the run (-1: none)
  std::uint64_t elapsed = 0;  // Cut: how long the pause lasted
  int code = 0;            // Music: the command's result
  std::string answer;      // Music: its answer
};

class Journal {
 public:
  Journal() = default;
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Starts a recording. Each entry goes to the file as it happens, so a run that crashes leaves
  // every step before the crash behind.
  bool Create(const std::string& path, std::uint64_t seed, int edition, std::string& error);
  // Reads a recording to play back.
  bool Load(const std::string& path, std::string& error);

  bool recording() const { return file_ != nullptr; }
  bool active() const { return recording() || replaying(); }
  bool replaying() const { return replaying_; }
  std::uint64_t seed() const { return seed_; }
  int edition() const { return edition_; }

  void Note(const JournalEntry& entry);
  // The next entry of a replay; null at its end.
  const JournalEntry* Peek() const { return next_ < entries_.size() ? &entries_[next_] : nullptr; }
  void Skip() { ++next_; }
  // The replay is over: from now on the game is the player's.
  void EndReplay() { replaying_ = false; }
  std::size_t position() const { return next_; }

  // A replay that no longer matches the game (another game folder, another version): the first
  // mismatch is kept and the replay stops there.
  void WentApart(const std::string& what);
  const std::string& fault() const { return fault_; }

  // The clock's reading when the run began; entries count their time from it.
  std::uint64_t start = 0;

 private:
  std::FILE* file_ = nullptr;
  bool replaying_ = false;
  std::uint64_t seed_ = 0;
  int edition_ = 0;
  std::vector<JournalEntry> entries_;
  std::size_t next_ = 0;
  std::string fault_;
};

// One line of the journal, and back.
std::string JournalLine(const JournalEntry& entry);
bool ParseJournalLine(const std::string& line, JournalEntry& entry);

// The machine with a journal around its music device: a recording notes each answer, a replay
// gives the recorded answer (the device still plays, so a replay in a window sounds as it did).
class JournalBackend : public Backend {
 public:
  JournalBackend(std::unique_ptr<Backend> inner, Journal& journal);
  std::uint64_t Now() override { return inner_->Now(); }
  void Pump(std::deque<InputEvent>& queue) override { inner_->Pump(queue); }
  void IdleUntil(std::uint64_t deadline) override { inner_->IdleUntil(deadline); }
  void PauseSlice(std::uint64_t deadline) override { inner_->PauseSlice(deadline); }
  bool SpaceHeld() override { return inner_->SpaceHeld(); }
  void Present(const Surface& screen, int x, int y) override { inner_->Present(screen, x, y); }
  bool CloseRequested() override { return inner_->CloseRequested(); }
  AudioDevice& Audio() override { return *audio_; }

 private:
  std::unique_ptr<Backend> inner_;
  std::unique_ptr<AudioDevice> audio_;
};

}  // namespace plat
