// Reading and writing pictures. Reading never aborts the program: a missing or damaged file is
// reported to the caller, who decides what the player sees instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace plat {

// Reads an uncompressed 8-, 24- or 32-bit BMP (bottom-up or top-down) into `out`, resized to the
// picture. On failure `out` is left as it was and `error` (when given) says why.
// Only a regular file of a picture's size is read: a folder, pipe or device is refused unread.
bool LoadBmp(const std::string& path, Surface& out, std::string* error = nullptr);
// The same on the bytes of a file already in memory; `error` names no file.
bool DecodeBmp(std::string_view bytes, Surface& out, std::string* error = nullptr);

// Writes a 24-bit BMP. Returns false when the file could not be written whole.
bool SaveBmp(const std::string& path, const Surface& picture);

// Writes a PNG (8-bit RGB). Returns false when the file could not be written whole.
bool SavePng(const std::string& path, const Surface& picture);
// The bytes of that PNG, for a caller that writes them itself.
bool EncodePng(const Surface& picture, std::vector<std::uint8_t>& file);

}  // namespace plat
