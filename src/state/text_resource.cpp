/*
 * Turns the UTF-16 little-endian text resources into UTF-8 lines. ParseTextResource checks the
 * mark and the even length. CodeUnits drops the mark and joins the byte pairs, and Lines splits
 * them at CR LF and encodes each unit or surrogate pair. ReadTextResource reads the file from the
 * game folder first, and ToshiMeiYomikomi uses it for the city names.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"
#include "state/launch.h"
#include "state/scenario_load.h"

namespace velmora {
namespace {

// Picks one to four bytes by the code point's size. U+3042 is below 0x10000, so it gives the three
// bytes E3 81 82.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Little-endian code units after the byte-order mark.
std::vector<char16_t> CodeUnits(std::string_view bytes) {
  std::vector<char16_t> units;
  // Starting at 2 skips the byte-order mark; i + 1 < size stops before a lone trailing byte, which
  // ParseTextResource refuses anyway.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
    units.push_back(char16_t(unsigned(std::uint8_t(bytes[i])) |
                             unsigned(std::uint8_t(bytes[i + 1])) << 8));
  return units;
}

// Splits at CR LF; a surrogate without its partner becomes the replacement mark.
std::vector<std::string> Lines(const std::vector<char16_t>& units) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // A CR without a following LF, or an LF alone, stays inside the line as a character.
    if (u == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n') {
      lines.emplace_back();
      ++i;
    } else if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
               units[i + 1] < 0xE000) {
      // A high and a low surrogate join into one code point. D83D DE00 gives (0x3D << 10) + 0x200
      // + 0x10000 = U+1F600.
      AppendUtf8(lines.back(), 0x10000 + ((char32_t(u) - 0xD800) << 10) +
                                   (char32_t(units[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u < 0xE000) {
      AppendUtf8(lines.back(), U'\uFFFD');
    } else {
      AppendUtf8(lines.back(), u);
    }
  }
  return lines;
}

// The game's texts are a few kilobytes; this leaves room for any translation.
constexpr std::size_t kTextFileLimit = 1u << 20;

}  // namespace

bool ParseTextResource(std::string_view bytes, std::size_t count,
                       std::vector<std::string>& entries, std::string& error) {
  if (bytes.size() < 2 || bytes[0] != '\xFF' || bytes[1] != '\xFE' || bytes.size() % 2 != 0) {
    error = "not UTF-16 text with a byte-order mark";
    return false;
  }
  const std::vector<std::string> lines = Lines(CodeUnits(bytes));
  // Line 0 is the byte-order mark's own line; entry 0 stays the empty text.
  if (lines.size() < count + 1) {
    // The first line is not counted. A file of 3 lines, where 21 are expected, reports "2 of 21".
    // Lines always holds at least one line, so the subtraction cannot wrap.
    error = std::to_string(lines.size() - 1) + " of " + std::to_string(count) +
            " lines after the byte-order mark's own (lines end in CR LF)";
    return false;
  }
  // Entries is sized count + 1, so callers index 1..count directly; lines past count are dropped.
  entries.assign(count + 1, std::string());
  for (std::size_t k = 1; k <= count; ++k) entries[k] = lines[k];
  return true;
}

bool ReadTextResource(int number, std::size_t count, std::vector<std::string>& entries,
                      std::string& error) {
  const std::string path = GamePath("dat\\text" + std::to_string(number) + ".txt");
  std::string bytes, why;
  if (!plat::ReadRegularFile(path, kTextFileLimit, bytes, why) ||
      !ParseTextResource(bytes, count, entries, why)) {
    error = path + ": " + why;
    return false;
  }
  return true;
}

bool ToshiMeiYomikomi(std::string& error) {
  std::vector<std::string> names;
  if (!ReadTextResource(F.ShinarioNo == 90 ? 103 : 102, kToshiLast, names, error)) return false;
  // Entry 0 is copied too, so F.ToshiName[0] becomes the empty text; ReadTextResource guarantees
  // entries up to kToshiLast.
  for (int c = 0; c <= kToshiLast; ++c) F.ToshiName[c] = names[std::size_t(c)];
  return true;
}

}  // namespace velmora
