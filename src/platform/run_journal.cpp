/*
 * Turns journal entries into text lines and back, and keeps a run's journal file. Create writes a
 * header of the first line, the seed and the edition, and Note then appends one flushed line per
 * entry. Load checks that header, parses every later line into entries_ and only then switches
 * replaying on. Peek and Skip walk the entries in order, and WentApart ends the walk at the first
 * mismatch. JournalBackend passes every call to the backend it wraps, except Audio, which goes
 * through a JournalAudio that records or replays the music device's answers.
 */
#include "platform/run_journal.h"

#include <functional>
#include <sstream>

#include "platform/files.h"
#include "platform/whole_file.h"

namespace plat {
namespace {

constexpr const char* kFirstLine = "velmora journal 1";

// Any word other than the three button names, including the one None is written as, reads back as
// MouseButton::None instead of failing the line.
MouseButton ButtonNamed(const std::string& name) {
  for (MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
    if (name == ButtonName(b)) return b;
  return MouseButton::None;
}

// Only these four kinds can be read back; on no match `kind` is left untouched and false makes the
// whole line unreadable.
bool KindNamed(const std::string& name, InputEvent::Kind& kind) {
  for (InputEvent::Kind k : {InputEvent::Kind::MouseDown, InputEvent::Kind::MouseMove,
                             InputEvent::Kind::MouseUp, InputEvent::Kind::KeyDown})
    if (name == KindName(k)) {
      kind = k;
      return true;
    }
  return false;
}

class JournalAudio : public AudioDevice {
 public:
  JournalAudio(AudioDevice& inner, Journal& journal, std::function<std::uint64_t()> now)
      : inner_(inner), journal_(journal), now_(std::move(now)) {}
  void PlayEffect(const std::string& path) override { inner_.PlayEffect(path); }
  void StopEffect() override { inner_.StopEffect(); }
  int SendMusicCommand(const std::string& command, std::string& answer) override {
    // The real device always runs the command first, so a replay in a window still plays its
    // music; a replay then overwrites its code and answer with the recorded ones.
    int code = inner_.SendMusicCommand(command, answer);
    if (journal_.recording()) {
      JournalEntry e;
      e.kind = JournalEntry::Kind::Music;
      e.time = now_() - journal_.start;
      e.code = code;
      e.answer = answer;
      journal_.Note(e);
    } else if (journal_.replaying()) {
      // A replay expects a Music entry next; anything else, or the end, ends the replay, and the
      // live device's code and answer are returned.
      const JournalEntry* e = journal_.Peek();
      if (e && e->kind == JournalEntry::Kind::Music) {
        code = e->code;
        answer = e->answer;
        journal_.Skip();
      } else {
        journal_.WentApart("the game sent \"" + command + "\" where the journal has none");
      }
    }
    return code;
  }

 private:
  AudioDevice& inner_;
  Journal& journal_;
  std::function<std::uint64_t()> now_;
};

}  // namespace

// Fields are joined by single spaces, and a music answer comes last so that it may hold spaces of
// its own. For example, a tick of timer "blink" at 500 ms becomes "tick 500 blink".
std::string JournalLine(const JournalEntry& e) {
  std::ostringstream out;
  switch (e.kind) {
    case JournalEntry::Kind::Input:
      out << "input " << e.time << ' ' << KindName(e.input.kind);
      if (e.input.kind == InputEvent::Kind::KeyDown)
        out << ' ' << e.input.key << ' ' << int(e.input.shift) << ' ' << int(e.input.ctrl);
      else
        out << ' ' << ButtonName(e.input.button) << ' ' << e.input.x << ' ' << e.input.y;
      break;
    case JournalEntry::Kind::Tick: out << "tick " << e.time << ' ' << e.timer; break;
    case JournalEntry::Kind::Cut:
      out << "cut " << e.time << ' ' << e.pause << ' ' << e.elapsed;
      break;
    case JournalEntry::Kind::Music:
      out << "music " << e.time << ' ' << e.code << ' ' << e.answer;
      break;
    case JournalEntry::Kind::Close: out << "close " << e.time << ' ' << e.pause; break;
  }
  return out.str();
}

// Each kind reads a fixed list of fields, and the check at the end rejects leftover words. Music
// returns early because its answer takes the rest of the line.
bool ParseJournalLine(const std::string& line, JournalEntry& e) {
  std::istringstream in(line);
  std::string kind;
  if (!(in >> kind >> e.time)) return false;
  if (kind == "input") {
    e.kind = JournalEntry::Kind::Input;
    std::string what;
    if (!(in >> what) || !KindNamed(what, e.input.kind)) return false;
    if (e.input.kind == InputEvent::Kind::KeyDown) {
      int shift = 0, ctrl = 0;
      if (!(in >> e.input.key >> shift >> ctrl)) return false;
      e.input.shift = shift != 0;
      e.input.ctrl = ctrl != 0;
    } else {
      std::string button;
      if (!(in >> button >> e.input.x >> e.input.y)) return false;
      e.input.button = ButtonNamed(button);
    }
  } else if (kind == "tick") {
    e.kind = JournalEntry::Kind::Tick;
    if (!(in >> e.timer)) return false;
  } else if (kind == "cut") {
    e.kind = JournalEntry::Kind::Cut;
    if (!(in >> e.pause >> e.elapsed)) return false;
  } else if (kind == "music") {
    e.kind = JournalEntry::Kind::Music;
    if (!(in >> e.code)) return false;
    // The rest of the line still starts with the space that followed the code, so that one space
    // is dropped; "music 40 0" gives an empty answer.
    std::getline(in, e.answer);
    if (!e.answer.empty() && e.answer.front() == ' ') e.answer.erase(0, 1);
    return true;
  } else if (kind == "close") {
    e.kind = JournalEntry::Kind::Close;
    if (!(in >> e.pause)) return false;
  } else {
    return false;
  }
  // A word left over after the fields makes the line unreadable; for example, "close 10 2 x"
  // fails.
  std::string rest;
  return !(in >> rest);
}

Journal::~Journal() {
  if (file_) std::fclose(file_);
}

bool Journal::Create(const std::string& path, std::uint64_t seed, int edition,
                     std::string& error) {
  // An open file is what makes recording() true. The header written below is exactly what Load
  // expects, and it is flushed at once so that even a crash leaves it behind.
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write the journal " + path;
    return false;
  }
  seed_ = seed;
  edition_ = edition;
  std::fprintf(file_, "%s\nseed %llu\nedition %d\n", kFirstLine,
               static_cast<unsigned long long>(seed), edition);
  std::fflush(file_);
  return true;
}

bool Journal::Load(const std::string& path, std::string& error) {
  // A journal of hours of play stays well under this; anything larger, or no regular file, is
  // no journal of ours.
  constexpr std::size_t kJournalLimit = 64u << 20;
  std::string text, why;
  if (!ReadRegularFile(path, kJournalLimit, text, why)) {
    error = "cannot read the journal " + path + ": " + why;
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool haveSeed = false, haveEdition = false;
  while (std::getline(in, line)) {
    ++number;
    // A CRLF file reads like an LF file.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are skipped but still counted, so error messages name the file's real line
    // numbers.
    if (line.empty()) continue;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    if (number == 1) {
      if (line != kFirstLine) {
        error = where + "not a journal of this game";
        return false;
      }
      continue;
    }
    unsigned long long seed = 0;
    // Seed and edition lines are recognised anywhere after the first line, and a later one
    // replaces an earlier one.
    if (std::sscanf(line.c_str(), "seed %llu", &seed) == 1) {
      seed_ = seed;
      haveSeed = true;
      continue;
    }
    if (std::sscanf(line.c_str(), "edition %d", &edition_) == 1) {
      haveEdition = true;
      continue;
    }
    JournalEntry entry;
    if (!ParseJournalLine(line, entry)) {
      error = where + "cannot read '" + line + "'";
      return false;
    }
    entries_.push_back(entry);
  }
  // A count of zero means the file held no lines at all.
  if (number == 0 || !haveSeed || !haveEdition) {
    error = path + ": a journal names its seed and edition at its start";
    return false;
  }
  // Replaying is switched on only after every line has parsed.
  replaying_ = true;
  return true;
}

void Journal::Note(const JournalEntry& entry) {
  // Outside a recording, noting an entry does nothing, so callers need not check first.
  if (!file_) return;
  const std::string line = JournalLine(entry);
  std::fputs(line.c_str(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

void Journal::WentApart(const std::string& what) {
  // Only the first mismatch is described, numbered from 1. Moving next_ to the end makes Peek
  // return null from now on.
  if (fault_.empty())
    fault_ = "the replay went apart from the journal at its entry " + std::to_string(next_ + 1) +
             ": " + what;
  next_ = entries_.size();
}

JournalBackend::JournalBackend(std::unique_ptr<Backend> inner, Journal& journal)
    : inner_(std::move(inner)) {
  Backend* b = inner_.get();
  // The clock lambda holds a plain pointer to the wrapped backend, which inner_ keeps alive.
  // audio_ is declared after inner_, so it is destroyed first and never outlives the device it
  // wraps.
  audio_ = std::make_unique<JournalAudio>(b->Audio(), journal, [b] { return b->Now(); });
}

}  // namespace plat
