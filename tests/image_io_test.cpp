// Picture files: BMPs in every form the game's pictures may come in, damaged BMPs, and PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "platform/image_io.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::LoadBmp;
using plat::Pixel;
using plat::SaveBmp;
using plat::SavePng;
using plat::Surface;
using Bytes = std::vector<std::uint8_t>;

// A directory of its own for each test, removed afterwards.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The name joins suite, test and process id, so parallel runs never share a folder; removing
    // it first clears anything left by a crashed run.
    dir_ = fs::path(::testing::TempDir()) / ("velmora_" + std::string(info->test_suite_name()) +
                                             "_" + info->name() + "_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const Bytes& bytes) const {
    // The ofstream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return Path(name);
  }

  Bytes Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }

  // Lets the save tests check that no half-written or temporary file is left in the folder.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    return names;
  }

  fs::path dir_;
};

class BmpFile : public ScratchDir {};
class PngFile : public ScratchDir {};

// Gives each pixel its own colour from its position, e.g. (1, 2) is Rgb(43, 145, 233), so a
// swapped row, column or channel shows up in a comparison.
Surface Picture(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Set(x, y, plat::Rgb(40 * x + 3, 70 * y + 5, 11 * (x + y) + 200));
  return s;
}

// Little-endian, low byte first, as BMP headers store numbers; Set32 writes 0x00FF0000 as 00 00 FF
// 00.
void Set16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  Set16(b, at, v & 0xFFFF);
  Set16(b, at + 2, v >> 16);
}

// How a test BMP is laid out; the encoder below is written from the file format, independently
// of the reader under test.
struct BmpForm {
  const char* what = "";
  int bits = 24;
  bool topDown = false;
  std::uint32_t headerSize = 40;
  // When true the compression field is 3 and three masks follow at byte 54.
  bool bitFields = false;  // 32-bit with the standard red, green and blue masks
  // When false the last row stops right after its pixels instead of being padded to the row
  // stride.
  bool padLastRow = true;
};

Bytes EncodeBmp(const Surface& pic, const BmpForm& form, const std::vector<Pixel>& palette = {}) {
  const std::size_t w = std::size_t(pic.width()), h = std::size_t(pic.height());
  const std::size_t bytesPerPixel = std::size_t(form.bits) / 8;
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and a stride of
  // 16.
  const std::size_t stride = (w * bytesPerPixel + 3) / 4 * 4;
  // A header of 40 bytes has no room for the masks, so they take 12 more bytes after it; headers
  // of 52 bytes or more already hold them at 54..65.
  const bool separateMasks = form.bitFields && form.headerSize < 52;
  // For an 8-bit file with the five-colour palette: 14 + 40 + 0 + 20 = 74, the offset the
  // damaged-file test relies on.
  const std::size_t pixelsAt = 14 + form.headerSize + (separateMasks ? 12 : 0) + 4 * palette.size();
  Bytes b(pixelsAt, 0);
  b[0] = 'B';
  b[1] = 'M';
  Set32(b, 10, std::uint32_t(pixelsAt));
  Set32(b, 14, form.headerSize);
  Set32(b, 18, std::uint32_t(w));
  // A negative height marks a top-down file; it is stored as its two's-complement bits.
  Set32(b, 22, form.topDown ? std::uint32_t(-std::int64_t(h)) : std::uint32_t(h));
  Set16(b, 26, 1);
  Set16(b, 28, std::uint32_t(form.bits));
  Set32(b, 30, form.bitFields ? 3 : 0);
  // The palette's colour count, read back by the loader from byte 46.
  Set32(b, 46, std::uint32_t(palette.size()));
  if (form.bitFields) {
    Set32(b, 54, 0x00FF0000);
    Set32(b, 58, 0x0000FF00);
    Set32(b, 62, 0x000000FF);
  }
  // Palette entries are stored blue, green, red, with the fourth byte left at the zero of the
  // initial fill.
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = pixelsAt - 4 * palette.size() + 4 * i;
    b[at] = std::uint8_t(plat::BlueOf(palette[i]));
    b[at + 1] = std::uint8_t(plat::GreenOf(palette[i]));
    b[at + 2] = std::uint8_t(plat::RedOf(palette[i]));
  }
  for (std::size_t r = 0; r < h; ++r) {
    // A bottom-up file stores the picture's last row first.
    const int y = int(form.topDown ? r : h - 1 - r);
    const std::size_t rowStart = b.size();
    for (std::size_t x = 0; x < w; ++x) {
      const Pixel p = pic.at(int(x), y);
      if (form.bits == 8) {
        // The index is the colour's place in the palette, so every pixel must use a palette
        // colour.
        b.push_back(std::uint8_t(std::find(palette.begin(), palette.end(), p) - palette.begin()));
        continue;
      }
      b.push_back(std::uint8_t(plat::BlueOf(p)));
      b.push_back(std::uint8_t(plat::GreenOf(p)));
      b.push_back(std::uint8_t(plat::RedOf(p)));
      if (form.bits == 32) b.push_back(0xEE);  // an alpha byte the game must ignore
    }
    // Pads all rows, or all but the last when padLastRow is false, leaving that file short by the
    // padding.
    if (form.padLastRow || r + 1 < h) b.resize(rowStart + stride, 0);
  }
  // The total file size goes in last, once every row is appended.
  Set32(b, 2, std::uint32_t(b.size()));
  return b;
}

// A picture of few colours for the paletted forms.
const std::vector<Pixel> kPalette = {0x000000, 0xFFFFFF, 0xC03020, 0x2050A0, 0x70E010};
// Pixel (x, y) takes palette entry (3x + y) mod 5; (1, 0) gets entry 3, 0x2050A0.
Surface FewColours(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Set(x, y, kPalette[std::size_t(x * 3 + y) % kPalette.size()]);
  return s;
}

TEST_F(BmpFile, TwentyFourBitRoundTripKeepsEveryPixel) {
  for (auto [w, h] : {std::pair{5, 3}, std::pair{4, 2}, std::pair{1, 1}, std::pair{7, 6}}) {
    const Surface original = Picture(w, h);
    const std::string path = Path("round.bmp");
    ASSERT_TRUE(SaveBmp(path, original));
    const Bytes file = Read(path);
    // A 5 by 3 picture needs 54 + 16 × 3 = 102 bytes; a 1 by 1 needs 54 + 4.
    const std::size_t stride = (std::size_t(w) * 3 + 3) / 4 * 4;
    ASSERT_EQ(file.size(), 54 + stride * std::size_t(h));
    // Bottom-up: the first stored pixel is the bottom-left one, blue first.
    EXPECT_EQ(file[54], plat::BlueOf(original.at(0, h - 1)));
    EXPECT_EQ(file[56], plat::RedOf(original.at(0, h - 1)));

    Surface loaded;
    std::string error;
    ASSERT_TRUE(LoadBmp(path, loaded, &error)) << error;
    EXPECT_EQ(loaded.width(), w);
    EXPECT_EQ(loaded.height(), h);
    EXPECT_EQ(loaded.pixels(), original.pixels()) << w << "x" << h;
  }
}

TEST_F(BmpFile, ReadsEveryStoredForm) {
  const BmpForm forms[] = {
      {"8-bit bottom-up", 8},
      {"8-bit top-down", 8, true},
      {"24-bit top-down", 24, true},
      {"24-bit without padding on the last row", 24, false, 40, false, false},
      {"32-bit", 32},
      {"32-bit top-down", 32, true},
      {"32-bit bit fields after the info header", 32, false, 40, true},
      {"32-bit bit fields in a version 4 header", 32, false, 108, true},
      {"24-bit with a version 5 header", 24, false, 124},
  };
  // Every form encodes the same 5 by 3 picture, and the 8-bit forms get the palette, so any form
  // read wrongly gives different pixels.
  for (const BmpForm& form : forms) {
    const Surface original = FewColours(5, 3);
    const std::string path = Write(
        "form.bmp", EncodeBmp(original, form, form.bits == 8 ? kPalette : std::vector<Pixel>{}));
    Surface loaded;
    std::string error;
    ASSERT_TRUE(LoadBmp(path, loaded, &error)) << form.what << ": " << error;
    EXPECT_EQ(loaded.width(), 5) << form.what;
    EXPECT_EQ(loaded.pixels(), original.pixels()) << form.what;
  }
}

TEST_F(BmpFile, LoadingResizesAndCountsAsAChange) {
  const std::string path = Write("face.bmp", EncodeBmp(Picture(6, 4), BmpForm{}));
  Surface target(96, 112);
  const auto before = target.generation();
  ASSERT_TRUE(LoadBmp(path, target));
  EXPECT_EQ(target.width(), 6);
  EXPECT_EQ(target.height(), 4);
  // Loading must raise the generation even when the target already held a picture.
  EXPECT_GT(target.generation(), before);
}

TEST_F(BmpFile, DamagedFilesAreRefusedWithAReason) {
  // The paletted base: 4 x 3, five colours; pixels from byte 74, four bytes a row.
  const Bytes paletted = EncodeBmp(FewColours(4, 3), BmpForm{"", 8}, kPalette);
  // A 32-bit base with masks after a 40-byte header at 54..65, for the mask cases.
  const Bytes fields = EncodeBmp(Picture(4, 3), BmpForm{"", 32, false, 40, true});
  ASSERT_EQ(paletted.size(), 74u + 12u);
  struct Case {
    const char* what;
    const Bytes& base;
    std::function<void(Bytes&)> damage;
    const char* reason;
  };
  // Every reason is looked for as a substring of the error; the lowest height case uses INT_MIN,
  // whose magnitude does not fit a positive 32-bit value.
  const Case cases[] = {
      {"empty", paletted, [](Bytes& b) { b.clear(); }, "empty file"},
      {"short header", paletted, [](Bytes& b) { b.resize(10); }, "truncated header"},
      {"cut in the info header", paletted, [](Bytes& b) { b.resize(30); }, "truncated header"},
      {"bad magic", paletted, [](Bytes& b) { b[1] = 'X'; }, "not a BMP file"},
      {"truncated pixels", paletted, [](Bytes& b) { b.resize(b.size() - 5); },
       "truncated pixel data"},
      {"last pixel cut off", paletted, [](Bytes& b) { b.pop_back(); }, "truncated pixel data"},
      {"absurd width", paletted, [](Bytes& b) { Set32(b, 18, 1000000); }, "picture too large"},
      {"absurd height", paletted, [](Bytes& b) { Set32(b, 22, std::uint32_t(-2000000)); },
       "picture too large"},
      {"lowest height", paletted, [](Bytes& b) { Set32(b, 22, std::uint32_t(INT_MIN)); },
       "bad size"},
      {"zero width", paletted, [](Bytes& b) { Set32(b, 18, 0); }, "bad size"},
      {"negative width", paletted, [](Bytes& b) { Set32(b, 18, std::uint32_t(-4)); }, "bad size"},
      {"large size, small file", paletted,
       [](Bytes& b) {
         // 16000 square is below the size limit that refuses the absurd cases, so only the missing
         // pixel bytes can refuse it.
         Set32(b, 18, 16000);
         Set32(b, 22, 16000);
       },
       "truncated pixel data"},
      {"bad palette index", paletted, [](Bytes& b) { b[74] = 9; }, "bad palette index 9 at (0, 2)"},
      {"palette too big", paletted, [](Bytes& b) { Set32(b, 46, 300); }, "bad palette size 300"},
      {"palette cut short", paletted, [](Bytes& b) { Set32(b, 46, 256); }, "truncated palette"},
      {"16-bit", paletted, [](Bytes& b) { Set16(b, 28, 16); }, "unsupported colour depth 16"},
      {"run-length coded", paletted, [](Bytes& b) { Set32(b, 30, 1); }, "compressed"},
      {"old small header", paletted, [](Bytes& b) { Set32(b, 14, 12); },
       "unsupported header size 12"},
      {"no planes", paletted, [](Bytes& b) { Set16(b, 26, 0); }, "bad plane count"},
      {"pixels past the end", paletted, [](Bytes& b) { Set32(b, 10, 1000); },
       "truncated pixel data"},
      {"pixels inside the headers", paletted, [](Bytes& b) { Set32(b, 10, 20); },
       "bad pixel data offset"},
      {"pixels offset wraps", paletted, [](Bytes& b) { Set32(b, 10, 0xFFFFFFF0); },
       "truncated pixel data"},
      {"odd colour masks", fields, [](Bytes& b) { Set32(b, 54, 0x000000FF); },
       "unsupported colour masks"},
      {"masks cut off", fields, [](Bytes& b) { b.resize(60); }, "truncated header"},
  };
  for (const Case& c : cases) {
    // Each case damages its own copy of the base, so the cases never affect each other.
    Bytes bytes = c.base;
    c.damage(bytes);
    const std::string path = Write("damaged.bmp", bytes);
    Surface target(2, 2);
    // A known fill, size and generation, checked after the failed load to show the target was left
    // untouched.
    target.Fill(0x123456);
    const auto generation = target.generation();
    std::string error;
    EXPECT_FALSE(LoadBmp(path, target, &error)) << c.what;
    // rfind from position 0 returns 0 only when the error begins with the path and ": ".
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(target.width(), 2) << c.what;
    EXPECT_EQ(target.pixels(), std::vector<Pixel>(4, 0x123456)) << c.what;
    EXPECT_EQ(target.generation(), generation) << c.what;
  }
}

TEST_F(BmpFile, WhatIsNoFileIsRefusedUnread) {
  TestFolder folder;
  for (const auto& stand : TestFolder::kStands) {
    // Each stand is a kind of non-file under the picture's name, and the error must give its
    // reason.
    folder.Put("face.bmp", stand.stand);
    Surface target(2, 2);
    std::string error;
    EXPECT_FALSE(LoadBmp(folder / "face.bmp", target, &error)) << stand.reason;
    EXPECT_EQ(error.rfind(folder / "face.bmp: ", 0), 0u) << error;
    EXPECT_NE(error.find(stand.reason), std::string::npos) << error;
    EXPECT_EQ(target.width(), 2) << stand.reason;
  }
}

TEST_F(BmpFile, MissingFileIsReported) {
  Surface target;
  std::string error;
  EXPECT_FALSE(LoadBmp(Path("pic/12.bmp"), target, &error));
  // The reason is the system's text for the failed open, after the path.
  EXPECT_EQ(error, Path("pic/12.bmp") + ": cannot open (No such file or directory)");
  // Without an error string the load still just returns false.
  EXPECT_FALSE(LoadBmp(Path("none.bmp"), target));  // the reason is optional
}

TEST_F(BmpFile, FailedSaveLeavesNoFileBehind) {
  EXPECT_FALSE(SaveBmp(Path("no/such/dir/out.bmp"), Picture(3, 3)));
  // An empty surface is refused like a path that cannot be written.
  EXPECT_FALSE(SaveBmp(Path("empty.bmp"), Surface()));
  fs::create_directory(Path("taken"));  // a directory where the file should go
  EXPECT_FALSE(SaveBmp(Path("taken"), Picture(3, 3)));
  // After all three failures only the directory made by the test is there, so no partial or
  // temporary file remains.
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});
}

TEST_F(BmpFile, SaveReplacesAnOlderFileWhole) {
  const std::string path = Path("shot.bmp");
  ASSERT_TRUE(SaveBmp(path, Picture(40, 30)));
  // The second, smaller picture must replace the first whole, leaving no bytes of the larger one
  // behind.
  ASSERT_TRUE(SaveBmp(path, Picture(2, 2)));
  Surface loaded;
  ASSERT_TRUE(LoadBmp(path, loaded));
  EXPECT_EQ(loaded.pixels(), Picture(2, 2).pixels());
  EXPECT_EQ(Listing(), std::vector<std::string>{"shot.bmp"});
  // The saved file must be readable by others.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::others_read);
}

// PNG stores numbers big-endian, unlike BMP.
std::uint32_t Big32(const Bytes& b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
}

TEST_F(PngFile, ChunksChecksumsAndPixelsAreSound) {
  const Surface picture = Picture(5, 3);
  const std::string path = Path("shot.png");
  ASSERT_TRUE(SavePng(path, picture));
  const Bytes file = Read(path);
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GE(file.size(), 8u);
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));

  std::vector<std::string> types;
  Bytes header, packed;
  // Each chunk is a 4-byte length, a 4-byte type, its data and a 4-byte checksum, hence the 12
  // bytes over the data length.
  for (std::size_t at = 8; at < file.size();) {
    ASSERT_LE(at + 12, file.size());
    const std::uint32_t length = Big32(file, at);
    ASSERT_LE(at + 12 + length, file.size());
    const std::string type(file.begin() + long(at + 4), file.begin() + long(at + 8));
    const Bytes data(file.begin() + long(at + 8), file.begin() + long(at + 8 + length));
    // The checksum covers the type and data but not the length.
    const auto crc = crc32(crc32(0, nullptr, 0), file.data() + at + 4, uInt(4 + length));
    EXPECT_EQ(Big32(file, at + 8 + length), crc) << type;
    types.push_back(type);
    if (type == "IHDR") header = data;
    if (type == "IDAT") packed.insert(packed.end(), data.begin(), data.end());
    at += 12 + length;
  }
  EXPECT_EQ(types.front(), "IHDR");
  EXPECT_EQ(types.back(), "IEND");
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(Big32(header, 0), 5u);
  EXPECT_EQ(Big32(header, 4), 3u);
  // Bit depth 8, colour type 2 (RGB), and zero compression, filter and interlace methods.
  EXPECT_EQ(Bytes(header.begin() + 8, header.end()), (Bytes{8, 2, 0, 0, 0}));  // 8-bit RGB

  // Each row is one filter byte and 15 colour bytes, 48 in all; the spare byte lets uncompress
  // report more than 48 if the stream held extra.
  Bytes raw(3 * (1 + 5 * 3) + 1);  // one spare byte: the stream must end exactly at the image
  uLongf rawSize = uLongf(raw.size());
  ASSERT_EQ(uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())), Z_OK);
  ASSERT_EQ(rawSize, 3u * 16u);
  for (int y = 0; y < 3; ++y) {
    const std::uint8_t* row = raw.data() + y * 16;
    // Filter 0 means the row's bytes are the colours themselves, so they compare directly with the
    // picture.
    EXPECT_EQ(row[0], 0) << "filter of row " << y;
    for (int x = 0; x < 5; ++x) {
      const Pixel p = picture.at(x, y);
      EXPECT_EQ(plat::Rgb(row[1 + 3 * x], row[2 + 3 * x], row[3 + 3 * x]), p) << x << "," << y;
    }
  }
}

TEST_F(PngFile, SamePictureGivesTheSameBytes) {
  ASSERT_TRUE(SavePng(Path("a.png"), Picture(64, 48)));
  ASSERT_TRUE(SavePng(Path("b.png"), Picture(64, 48)));
  // Two saves of one picture must give identical bytes, so the output holds nothing that changes
  // from one run to the next.
  EXPECT_EQ(Read(Path("a.png")), Read(Path("b.png")));
}

TEST_F(PngFile, FailedSaveLeavesNoFileBehind) {
  EXPECT_FALSE(SavePng(Path("no/such/dir/out.png"), Picture(3, 3)));
  EXPECT_FALSE(SavePng(Path("empty.png"), Surface()));
  fs::create_directory(Path("taken"));
  EXPECT_FALSE(SavePng(Path("taken"), Picture(3, 3)));
  // The PNG writer must also leave only the directory the test made.
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken"});
}

}  // namespace
