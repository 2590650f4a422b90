/*
 * Turns text into whole numbers split by commas, spaces, tabs and line breaks. ReadNumberFile
 * reads a size-limited regular file and hands its text to ParseNumbers. ParseAllNumbers first
 * counts the tokens so that ParseNumbers takes all of them. Every failure leaves values empty and
 * fills error.
 */
#include "state/number_file.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/text_escape.h"
#include "platform/whole_file.h"

namespace velmora {

namespace {

bool IsSeparator(char c) {
  return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool ReadNumberFile(const std::string& path, std::size_t count, std::vector<std::int64_t>& values,
                    std::string& error) {
  values.clear();
  std::string text, why;
  if (!plat::ReadRegularFile(path, kNumberFileLimit, text, why) ||
      !ParseNumbers(text, count, values, why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

bool ParseNumbers(std::string_view text, std::size_t count, std::vector<std::int64_t>& values,
                  std::string& error) {
  values.clear();
  values.reserve(count);

  std::size_t pos = 0;
  while (values.size() < count) {
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    if (pos == text.size()) break;
    std::size_t end = pos;
    while (end < text.size() && !IsSeparator(text[end])) ++end;

    // A leading '+' is how some editors write positive numbers; from_chars refuses it.
    std::size_t first = pos;
    // A '+' is dropped only when something follows it, so a lone "+" still fails in from_chars,
    // while "+7" reads as 7.
    if (text[first] == '+' && end - first > 1) ++first;
    std::int64_t value = 0;
    const auto [stop, ec] = std::from_chars(text.data() + first, text.data() + end, value);
    // The token must be used up whole: "12x" parses 12 but stops before end, so it is rejected, as
    // is a number too large for 64 bits.
    if (ec != std::errc() || stop != text.data() + end) {
      error = "value " + std::to_string(values.size() + 1) + " is not a whole number (\"" +
              plat::EscapeControls(text.substr(pos, std::min<std::size_t>(end - pos, 40))) +
              "\")";
      values.clear();
      return false;
    }
    values.push_back(value);
    pos = end;
  }

  // Reached only when the text ran out first, for example "1 of 2 values" for a file holding one
  // number.
  if (values.size() < count) {
    error = std::to_string(values.size()) + " of " + std::to_string(count) + " values";
    values.clear();
    return false;
  }
  return true;
}

bool ParseAllNumbers(std::string_view text, std::vector<std::int64_t>& values,
                     std::string& error) {
  std::size_t count = 0;
  bool inValue = false;
  for (const char c : text) {
    // A token is counted at each step from separator to non-separator, so "1,,2 3" counts 3.
    if (!IsSeparator(c) && !inValue) ++count;
    inValue = !IsSeparator(c);
  }
  return ParseNumbers(text, count, values, error);
}

}  // namespace velmora
