// PNG pictures, for screenshots: 8-bit RGB, no filtering, deflated by zlib. The chunks and their
// checksums are written here so the bytes depend only on the picture and zlib.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/image_io.h"
#include "platform/whole_file.h"

namespace plat {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The CRC-32 of PNG chunks (polynomial 0xEDB88320, reflected), one table for all calls.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
  const auto& table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBig32(Bytes& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v >> 24));
  b.push_back(std::uint8_t(v >> 16));
  b.push_back(std::uint8_t(v >> 8));
  b.push_back(std::uint8_t(v));
}

// Length, type, data, and the CRC over type and data.
void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBig32(out, std::uint32_t(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc(out.data() + typeAt, out.size() - typeAt));
}

}  // namespace

bool SavePng(const std::string& path, const Surface& picture) {
  std::vector<std::uint8_t> file;
  return EncodePng(picture, file) && WriteWholeFile(path, file.data(), file.size());
}

bool EncodePng(const Surface& picture, std::vector<std::uint8_t>& file) {
  if (picture.empty()) return false;
  const std::size_t width = std::size_t(picture.width()), height = std::size_t(picture.height());

  // Every row starts with its filter type, 0: the pixels as they are.
  Bytes raw;
  raw.reserve(height * (1 + width * 3));
  for (std::size_t y = 0; y < height; ++y) {
    raw.push_back(0);
    const Pixel* row = picture.row(int(y));
    for (std::size_t x = 0; x < width; ++x) {
      raw.push_back(std::uint8_t(RedOf(row[x])));
      raw.push_back(std::uint8_t(GreenOf(row[x])));
      raw.push_back(std::uint8_t(BlueOf(row[x])));
    }
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  Bytes packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION) !=
      Z_OK)
    return false;
  packed.resize(packedSize);

  Bytes header;
  PutBig32(header, std::uint32_t(width));
  PutBig32(header, std::uint32_t(height));
  header.push_back(8);  // bits per channel
  header.push_back(2);  // colour type: RGB
  header.push_back(0);  // deflate
  header.push_back(0);  // adaptive filtering (every row here uses none)
  header.push_back(0);  // not interlaced

  file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return true;
}

}  // namespace plat
