// Reader of the game's number files: the scenario tables in dat/ and dat2/ and the preferences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Reads exactly `count` whole numbers from the text file at `path` into `values`. Numbers may be
// separated by commas, spaces, tabs and line breaks (CR LF or LF) in any mix, so a table written
// on one line and the same table written one value per line read alike; a run of separators
// counts as one, so an empty field between two commas is no value. Values after the first
// `count` are ignored: the game's files may carry trailing notes or extra values, and the readers
// of each table take only what they need.
// On failure (missing file, a folder, pipe or device in its place, a file far larger than any
// table, too few values, a token that is not a whole number) returns false, leaves `values` empty
// and puts a message naming the file into `error`.
bool ReadNumberFile(const std::string& path, std::size_t count, std::vector<std::int64_t>& values,
                    std::string& error);

// The same on the text of a file already in memory; `error` then says what is wrong without
// naming a file.
bool ParseNumbers(std::string_view text, std::size_t count, std::vector<std::int64_t>& values,
                  std::string& error);

// Every whole number of the text, however many (a save's length depends on its lists); the same
// separators and faults as ParseNumbers.
bool ParseAllNumbers(std::string_view text, std::vector<std::int64_t>& values,
                     std::string& error);

// No table of the game comes near this; anything larger is not one of its files.
inline constexpr std::size_t kNumberFileLimit = 1u << 20;

}  // namespace velmora
