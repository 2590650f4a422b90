// Reading and writing whole files safely: a read takes only a regular file of bounded size, so a
// folder, a pipe or a device in the game's folder can neither hang nor flood the game, and a
// write leaves either the whole new file or the old one.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// Reads the regular file at `path` (a symbolic link is followed) into `bytes`, refusing before
// reading anything when it is a folder, a pipe, a device or larger than `limit` bytes. A pipe is
// opened without waiting for a writer, so it never blocks. False on failure, with the reason in
// `why` ("is a folder", "cannot open (No such file or directory)"); the path is the caller's to
// name.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& why);

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so a full disk
// or a crash mid-write never leaves a half file where a whole one was. False on any error, with
// the temporary file removed.
bool WriteWholeFile(const std::string& path, const void* data, std::size_t size);

// Writes a file the user named. A regular file (or none yet) is replaced whole as WriteWholeFile
// does; anything else that already stands at the path (a device such as /dev/stdout, a pipe, a
// symbolic link to either) is written in place, so the node itself is never replaced.
bool WriteNamedFile(const std::string& path, const void* data, std::size_t size);

}  // namespace plat
