/*
 * Builds a complete WAV file in memory from floating-point samples: a 44-byte RIFF header
 * describing 16-bit mono PCM, then one little-endian signed sample per input value. The helpers
 * append little-endian integers and four-character tags.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples, int sampleRate) {
  // Two bytes per sample, so 1000 samples give 2000 data bytes and a RIFF size of 2036.
  const auto dataBytes = std::uint32_t(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, std::uint32_t(sampleRate));
  Put32(out, std::uint32_t(sampleRate * 2));
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (double s : samples) {
    // Clamping keeps results within ±32767, so 0.5 becomes 16384.
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    Put16(out, std::uint16_t(std::int16_t(v)));
  }
  return out;
}

}  // namespace assetgen
