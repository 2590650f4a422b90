/*
 * Decodes one UTF-8 sequence at a time. The lead byte gives the length and its payload bits, each
 * continuation byte adds six more bits, and the result is checked against the overlong, surrogate
 * and range limits before pos moves past the whole sequence.
 */
#include "platform/utf8.h"

namespace plat {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below this the form is overlong
  if ((lead & 0xE0) == 0xC0) {
    // With lead C0 and then 80, the value decodes to 0, which is below 0x80, so it is rejected as
    // overlong.
    extra = 1, value = lead & 0x1Fu, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0Fu, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07u, smallest = 0x10000;
  } else {
    ++pos;
    return kReplacementChar;
  }
  // The lead needs extra bytes after it: with 3 bytes left from pos and extra 3, the sequence is
  // cut short.
  if (utf8.size() - pos <= std::size_t(extra)) {
    ++pos;
    return kReplacementChar;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto byte = static_cast<unsigned char>(utf8[pos + std::size_t(i)]);
    if (!IsContinuation(byte)) {
      ++pos;
      return kReplacementChar;
    }
    value = (value << 6) | (byte & 0x3Fu);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++pos;
    return kReplacementChar;
  }
  pos += std::size_t(extra) + 1;
  return value;
}

}  // namespace plat
