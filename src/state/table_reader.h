// Reading one scenario table: exactly `count` numbers, each inside the range its readers can use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ValueRange {
  std::int64_t lo, hi;
};

// Every value a field of type T can hold.
template <typename T>
constexpr ValueRange WidthOf() {
  return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

// "value 5 is 300, outside 0..255": the words a range fault is told in.
std::string OutsideRange(std::size_t position, std::int64_t value, ValueRange range);

// Reads the file `relative` of the game's folder ("dat\ZI.dat"). Fails, naming the file, when it
// is missing or short or holds a token that is no number or a value outside `range`.
bool ReadTable(std::string_view relative, std::size_t count, ValueRange range,
               std::vector<std::int64_t>& values, std::string& error);
// The same on the text of a table already in memory; `error` names no file.
bool ParseTable(std::string_view text, std::size_t count, ValueRange range,
                std::vector<std::int64_t>& values, std::string& error);

}  // namespace velmora
