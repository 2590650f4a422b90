/*
 * Finds the program's folder, reads one value from INI text written in UTF-8 or Shift-JIS, and
 * holds the one-instance lock. IniValueOf removes a byte-order mark and converts the text with
 * ToUtf8, which relies on IsValidUtf8 to decide whether conversion is needed at all. It then
 * matches section and key names through Trim and the case-insensitive SameName. InstanceLock keeps
 * its descriptor open until it is destroyed, because closing it releases the lock.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <sstream>
#include <vector>


namespace plat {

std::string ProgramFolder() {
  std::vector<char> buf(4096);
  // readlink writes no terminator, so the returned length n, not a null byte, bounds the path; a
  // failed read gives "./".
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return "./";
  std::string path(buf.data(), std::size_t(n));
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

namespace {

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes: 110xxxxx one, 1110xxxx two,
    // 11110xxx three; any other byte from 0x80 up gets the marker 9 and fails the test below.
    const std::size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    // A multi-byte sequence must end inside the string; for a single byte the added 1 keeps this
    // test false.
    if (extra == 9 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += extra + 1;
  }
  return true;
}

std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return std::string(s.substr(a, b - a));
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == iconv_t(-1)) return std::string(bytes);
  // A CP932 character of one or two bytes becomes at most three UTF-8 bytes, so three times the
  // input size is enough room; the copy gives iconv the non-const input pointer it requires.
  std::string in(bytes), out(bytes.size() * 3 + 4, '\0');
  char* inp = in.data();
  char* outp = out.data();
  std::size_t inLeft = in.size(), outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1)) {
      // A byte that is not Shift-JIS either: skip it rather than lose the rest of the file.
      ++inp;
      --inLeft;
    }
  }
  iconv_close(cd);
  // outLeft is the unused tail of the buffer, so this leaves only the converted bytes.
  out.resize(out.size() - outLeft);
  return out;
}

std::string IniValueOf(std::string raw, std::string_view section, std::string_view key,
                       std::string_view fallback) {
  // The mark is removed before ToUtf8 so that the UTF-8 check and the first line's section name
  // never see it.
  if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
  std::istringstream in(ToUtf8(raw));
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    // Trim also drops the '\r' at the end of CRLF lines.
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t.front() == '[') {
      const std::size_t close = t.find(']');
      // A header without ']' leaves inSection false, so the keys below it are ignored until the
      // next header; keys before any header never match.
      inSection = close != std::string::npos && SameName(Trim(t.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    const std::size_t eq = t.find('=');
    // The first matching key in the section wins, and later duplicates are never reached.
    if (eq == std::string::npos || !SameName(Trim(t.substr(0, eq)), key)) continue;
    std::string value = Trim(t.substr(eq + 1));
    // Example: `Name = "Bob "` gives `Bob ` with its inner space, because the trim ran before the
    // quotes were removed.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return std::string(fallback);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) close(fd_);
}

InstanceLock::Result InstanceLock::Acquire(const std::string& path) {
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return Result::Unavailable;
  // LOCK_NB makes a lock held by another process fail at once instead of blocking the start.
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::Acquired;
  // Resetting fd_ to -1 stops the destructor from closing the descriptor a second time.
  close(fd_);
  fd_ = -1;
  return Result::HeldElsewhere;
}

}  // namespace plat
