// 16-bit mono PCM WAV files from floating-point samples in [-1, 1].
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

std::vector<std::uint8_t> EncodeWav(const std::vector<double>& samples, int sampleRate = kSampleRate);

}  // namespace assetgen
