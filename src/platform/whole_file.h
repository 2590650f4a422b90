// Writing a file so that it is either all there or not changed at all.
#pragma once

#include <cstddef>
#include <string>

namespace plat {

// Writes the bytes to a temporary file beside `path` and renames it over `path`, so a full disk
// or a crash mid-write never leaves a half file where a whole one was. False on any error, with
// the temporary file removed.
bool WriteWholeFile(const std::string& path, const void* data, std::size_t size);

}  // namespace plat
