/*
 * Reads one number table from the game folder and checks every value against a range. ReadTable
 * loads the file through the platform reader and hands its text to ParseTable, which checks the
 * count through ParseNumbers and then each value.
 */
#include "state/table_reader.h"

#include "platform/whole_file.h"
#include "state/launch.h"
#include "state/number_file.h"

namespace velmora {

// Positions are counted from 1, so the first value of the table is "value 1".
std::string OutsideRange(std::size_t position, std::int64_t value, ValueRange range) {
  return "value " + std::to_string(position) + " is " + std::to_string(value) + ", outside " +
         std::to_string(range.lo) + ".." + std::to_string(range.hi);
}

bool ReadTable(std::string_view relative, std::size_t count, ValueRange range,
               std::vector<std::int64_t>& values, std::string& error) {
  const std::string path = GamePath(relative);
  std::string text, why;
  // A failed read and a failed parse are reported alike: the full path, a colon, then the reason.
  if (!plat::ReadRegularFile(path, kNumberFileLimit, text, why) ||
      !ParseTable(text, count, range, values, why)) {
    error = path + ": " + why;
    // The values are cleared, so a caller never works on part of a failed table.
    values.clear();
    return false;
  }
  return true;
}

bool ParseTable(std::string_view text, std::size_t count, ValueRange range,
                std::vector<std::int64_t>& values, std::string& error) {
  if (!ParseNumbers(text, count, values, error)) return false;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] < range.lo || values[i] > range.hi) {
      error = OutsideRange(i + 1, values[i], range);
      // The first value out of range stops the check. Only it is reported, and the values read are
      // dropped.
      values.clear();
      return false;
    }
  }
  return true;
}

}  // namespace velmora
