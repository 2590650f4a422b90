// BMP pictures: the faces, logos and scene pictures are kept as plain uncompressed BMPs.
// A damaged file must never take the game down, so every size in it is checked against the
// bytes actually present before anything is read.
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/image_io.h"
#include "platform/whole_file.h"

namespace plat {

namespace {

// Far beyond any picture of the game, small enough that a lying header cannot ask for gigabytes.
constexpr std::int64_t kLargestSide = 16384;
// The game's largest picture is under a megabyte; a file far beyond that is refused before it is
// read, so a huge file or a link to an endless device costs nothing, and the pixels decoded from
// an accepted one stay within a few tens of megabytes.
constexpr std::size_t kLargestFile = 8u << 20;

constexpr std::uint32_t kPlainRgb = 0;   // BI_RGB
constexpr std::uint32_t kBitFields = 3;  // BI_BITFIELDS
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; later headers extend it

using Bytes = std::vector<std::uint8_t>;

std::uint32_t U16(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) | (std::uint32_t(b[at + 1]) << 8) | (std::uint32_t(b[at + 2]) << 16) |
         (std::uint32_t(b[at + 3]) << 24);
}
std::int32_t I32(const Bytes& b, std::size_t at) {
  const std::uint32_t u = U32(b, at);
  std::int32_t i;
  std::memcpy(&i, &u, sizeof i);
  return i;
}

void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

bool Reject(std::string& why, std::string reason) {
  why = std::move(reason);
  return false;
}

struct Layout {
  int width = 0;
  int rows = 0;
  bool topDown = false;
  int bits = 0;
  std::size_t pixelsAt = 0;
  std::size_t stride = 0;
  std::vector<Pixel> palette;
};

// Checks the headers against the file; false with the reason when anything does not add up.
bool ReadLayout(const Bytes& b, Layout& l, std::string& why) {
  if (b.empty()) return Reject(why, "empty file");
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') return Reject(why, "not a BMP file");
  if (b.size() < kFileHeaderSize + 4) return Reject(why, "truncated header");
  const std::uint32_t headerSize = U32(b, kFileHeaderSize);
  if (headerSize < kInfoHeaderSize || headerSize > 1024)
    return Reject(why, "unsupported header size " + std::to_string(headerSize));
  if (b.size() < kFileHeaderSize + headerSize) return Reject(why, "truncated header");

  const std::int32_t width = I32(b, 18), height = I32(b, 22);
  const std::uint32_t planes = U16(b, 26), bits = U16(b, 28), compression = U32(b, 30);
  const std::uint32_t coloursUsed = U32(b, 46);
  if (planes != 1) return Reject(why, "bad plane count " + std::to_string(planes));
  if (width <= 0 || height == 0 || height == INT_MIN)
    return Reject(why, "bad size " + std::to_string(width) + "x" + std::to_string(height));
  const std::int64_t rows = height < 0 ? -std::int64_t(height) : height;
  if (width > kLargestSide || rows > kLargestSide)
    return Reject(why,
                  "picture too large (" + std::to_string(width) + "x" + std::to_string(rows) + ")");
  if (bits != 8 && bits != 24 && bits != 32)
    return Reject(why, "unsupported colour depth " + std::to_string(bits) + " bits");

  std::size_t afterHeader = kFileHeaderSize + headerSize;
  if (compression == kBitFields && bits == 32) {
    // The masks sit inside a longer header, or right after a plain info header.
    const std::size_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    if (headerSize < kInfoHeaderSize + 12) afterHeader += 12;
    if (b.size() < masksAt + 12) return Reject(why, "truncated header");
    if (U32(b, masksAt) != 0x00FF0000 || U32(b, masksAt + 4) != 0x0000FF00 ||
        U32(b, masksAt + 8) != 0x000000FF)
      return Reject(why, "unsupported colour masks");
  } else if (compression != kPlainRgb) {
    return Reject(why, "compressed pictures are not supported");
  }

  if (bits == 8) {
    const std::uint32_t count = coloursUsed == 0 ? 256 : coloursUsed;
    if (count > 256) return Reject(why, "bad palette size " + std::to_string(count));
    if (b.size() < afterHeader + std::size_t(count) * 4) return Reject(why, "truncated palette");
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::size_t at = afterHeader + std::size_t(i) * 4;  // blue, green, red, unused
      l.palette.push_back(Rgb(b[at + 2], b[at + 1], b[at]));
    }
    afterHeader += std::size_t(count) * 4;
  }

  const std::uint32_t pixelsAt = U32(b, 10);
  if (pixelsAt < afterHeader) return Reject(why, "bad pixel data offset");
  l.width = width;
  l.rows = int(rows);
  l.topDown = height < 0;
  l.bits = int(bits);
  l.pixelsAt = pixelsAt;
  l.stride = ((std::size_t(width) * bits + 31) / 32) * 4;
  // Some writers leave the padding off the last row; its pixels are all that must be there.
  const std::size_t lastRowBytes = (std::size_t(width) * bits + 7) / 8;
  const std::uint64_t needed =
      std::uint64_t(pixelsAt) + l.stride * std::uint64_t(rows - 1) + lastRowBytes;
  if (needed > b.size()) return Reject(why, "truncated pixel data");
  return true;
}

bool Decode(const Bytes& b, const Layout& l, std::vector<Pixel>& pixels, std::string& why) {
  pixels.resize(std::size_t(l.width) * std::size_t(l.rows));
  for (int r = 0; r < l.rows; ++r) {
    const int y = l.topDown ? r : l.rows - 1 - r;
    const std::uint8_t* in = b.data() + l.pixelsAt + std::size_t(r) * l.stride;
    Pixel* out = pixels.data() + std::size_t(y) * std::size_t(l.width);
    for (int x = 0; x < l.width; ++x) {
      switch (l.bits) {
        case 8: {
          const std::size_t index = in[x];
          if (index >= l.palette.size()) {
            why = "bad palette index " + std::to_string(index) + " at (" + std::to_string(x) +
                  ", " + std::to_string(y) + ")";
            return false;
          }
          out[x] = l.palette[index];
          break;
        }
        case 24:
          out[x] = Rgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
          break;
        default:  // 32: blue, green, red and an unused (or alpha) byte
          out[x] = Rgb(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
          break;
      }
    }
  }
  return true;
}

}  // namespace

bool LoadBmp(const std::string& path, Surface& out, std::string* error) {
  std::string bytes, why;
  if (!ReadRegularFile(path, kLargestFile, bytes, why) || !DecodeBmp(bytes, out, &why)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  return true;
}

bool DecodeBmp(std::string_view file, Surface& out, std::string* error) {
  const Bytes bytes(file.begin(), file.end());
  std::string why;
  Layout layout;
  std::vector<Pixel> pixels;
  if (!ReadLayout(bytes, layout, why) || !Decode(bytes, layout, pixels, why)) {
    if (error) *error = why;
    return false;
  }
  out.Resize(layout.width, layout.rows);
  for (int y = 0; y < layout.rows; ++y)
    std::memcpy(out.row(y), pixels.data() + std::size_t(y) * std::size_t(layout.width),
                std::size_t(layout.width) * sizeof(Pixel));
  return true;
}

bool SaveBmp(const std::string& path, const Surface& picture) {
  if (picture.empty()) return false;
  const std::uint32_t width = std::uint32_t(picture.width()),
                      height = std::uint32_t(picture.height());
  const std::uint32_t stride = (width * 3 + 3) & ~3u;
  const std::uint32_t pixelsAt = kFileHeaderSize + kInfoHeaderSize;
  const std::uint64_t fileSize = std::uint64_t(pixelsAt) + std::uint64_t(stride) * height;
  if (fileSize > UINT32_MAX) return false;

  Bytes b;
  b.reserve(std::size_t(fileSize));
  b.push_back('B');
  b.push_back('M');
  Put32(b, std::uint32_t(fileSize));
  Put32(b, 0);  // reserved
  Put32(b, pixelsAt);
  Put32(b, kInfoHeaderSize);
  Put32(b, width);
  Put32(b, height);  // positive: bottom-up, the form every reader knows
  Put16(b, 1);       // planes
  Put16(b, 24);      // bits per pixel
  Put32(b, kPlainRgb);
  Put32(b, stride * height);
  Put32(b, 2835);  // 72 dpi, in pixels per metre
  Put32(b, 2835);
  Put32(b, 0);  // colours used
  Put32(b, 0);  // colours important
  for (int y = int(height) - 1; y >= 0; --y) {
    const Pixel* row = picture.row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      b.push_back(std::uint8_t(BlueOf(row[x])));
      b.push_back(std::uint8_t(GreenOf(row[x])));
      b.push_back(std::uint8_t(RedOf(row[x])));
    }
    for (std::uint32_t pad = width * 3; pad < stride; ++pad) b.push_back(0);
  }
  return WriteWholeFile(path, b.data(), b.size());
}

}  // namespace plat
