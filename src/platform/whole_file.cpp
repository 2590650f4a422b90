#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace plat {

namespace {

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= std::size_t(n);
  }
  return true;
}

// What stands at a path that is not a regular file, in a player's words.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  return "is not a regular file";
}

std::string TooLarge(std::uint64_t size, std::size_t limit) {
  return "too large (" + std::to_string(size) + " bytes; at most " + std::to_string(limit) + ")";
}

}  // namespace

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& why) {
  bytes.clear();
  // Looked at before it is opened, so a device is never opened at all.
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) {
    why = std::string("cannot open (") + std::strerror(errno) + ")";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    why = KindOf(st.st_mode);
    return false;
  }
  if (std::uint64_t(st.st_size) > limit) {
    why = TooLarge(std::uint64_t(st.st_size), limit);
    return false;
  }

  // Non-blocking, in case a pipe took the file's place since it was looked at.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    why = std::string("cannot open (") + std::strerror(errno) + ")";
    return false;
  }
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    why = std::string("cannot read (") + std::strerror(errno) + ")";
  } else if (!S_ISREG(st.st_mode)) {
    why = KindOf(st.st_mode);
    ok = false;
  }
  // One byte past the limit tells a file that grew since it was looked at.
  std::vector<char> buffer(ok ? std::min<std::size_t>(limit, std::size_t(st.st_size)) + 1 : 0);
  std::size_t got = 0;
  while (ok && got < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::string("cannot read (") + std::strerror(errno) + ")";
      ok = false;
    } else if (n == 0) {
      break;
    } else {
      got += std::size_t(n);
      // The file grew since it was looked at: read on, up to one byte past the limit.
      if (got == buffer.size() && buffer.size() <= limit)
        buffer.resize(std::min(limit + 1, buffer.size() * 2));
    }
  }
  ::close(fd);
  if (ok && got > limit) {
    why = TooLarge(got, limit);
    ok = false;
  }
  if (ok) bytes.assign(buffer.data(), got);
  return ok;
}

bool WriteWholeFile(const std::string& path, const void* data, std::size_t size) {
  // A unique name, so two writers of the same file never share a temporary.
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  // mkstemp makes the file private; a picture or save is an ordinary file for its user.
  bool ok = ::fchmod(fd, 0644) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  // On the disk before the rename: a power cut must leave the old file or the whole new one.
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(name.data(), path.c_str()) == 0;
  if (!ok) std::remove(name.data());
  return ok;
}

bool WriteNamedFile(const std::string& path, const void* data, std::size_t size) {
  struct stat st;
  const bool replaceable = ::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
  if (replaceable) return WriteWholeFile(path, data, size);
  // A device or pipe takes the bytes as they come; there is no whole file to keep.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
  // A link to a regular file is written through, as any editor would; cut it to the new length.
  if (ok && S_ISREG(st.st_mode)) ok = ::ftruncate(fd, 0) == 0;
  ok = ok && WriteAll(fd, static_cast<const unsigned char*>(data), size);
  ok = (::close(fd) == 0) && ok;
  return ok;
}

}  // namespace plat
