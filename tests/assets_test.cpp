// The generated art, sound and music in the game folder: every file the game loads by name is
// there at its size, masks match their pictures, frames join, tracks last as long as planned,
// effects are well-formed and short, and the generator gives the same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/image_io.h"
#include "platform/midi_info.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::Pixel;
using plat::Surface;
using Bytes = std::vector<std::uint8_t>;

// Silhouettes are pure two-colour: white where the picture is painted, black everywhere else.
constexpr Pixel kWhite = plat::Rgb(255, 255, 255);
constexpr Pixel kBlack = plat::Rgb(0, 0, 0);

// The folder the generated assets are read from comes from the VELMORA_GAME_DIR macro, so every
// test here reads the same built game.
fs::path GameDir() { return fs::path(VELMORA_GAME_DIR); }

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty vector rather
// than an error, and the callers treat that as too short.
Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture that fails to load records a non-fatal failure naming the file and returns whatever
// Surface was left, so callers that index into it must check for an empty surface first.
Surface Picture(const std::string& name) {
  Surface s;
  std::string error;
  EXPECT_TRUE(plat::LoadBmp((GameDir() / "pic" / name).string(), s, &error)) << error;
  return s;
}

// Little-endian reads with no bounds check: the caller must keep at+3 (or at+1 for Le16) inside
// the buffer.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t Le16(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

struct Named {
  const char* name;
  int width;
  int height;
};

// Width and height are checked per sheet, then for every numbered face, 96 by 112 each.
TEST(GeneratedPictures, EveryPictureTheGameLoadsByNameIsThereAtItsSize) {
  const Named sheets[] = {{"chip1.bmp", 192, 192}, {"chip3.bmp", 528, 544}, {"chip4.bmp", 192, 192},
                          {"chip5.bmp", 192, 192}, {"chip6.bmp", 248, 87},  {"chip7.bmp", 192, 192},
                          {"chip8.bmp", 192, 192}, {"chip9.bmp", 192, 192}, {"chipw.bmp", 225, 232},
                          {"zel.bmp", 130, 130},   {"com.bmp", 192, 128},   {"doumei.bmp", 123, 92},
                          {"sousaku.bmp", 123, 92}, {"kousaku.bmp", 123, 92}, {"sento.bmp", 304, 92}};
  for (const Named& n : sheets) {
    const Surface s = Picture(n.name);
    EXPECT_EQ(s.width(), n.width) << n.name;
    EXPECT_EQ(s.height(), n.height) << n.name;
  }
  // Faces run 1..209 except 204, which must be absent; that makes 208 face files.
  for (int face = 1; face <= 209; ++face) {
    if (face == 204) continue;
    const Surface s = Picture(std::to_string(face) + ".bmp");
    EXPECT_EQ(s.width(), 96) << face;
    EXPECT_EQ(s.height(), 112) << face;
  }
  EXPECT_FALSE(fs::exists(GameDir() / "pic" / "204.bmp"));
}

TEST(GeneratedPictures, TheTileSheetIsTwentyFourBit) {
  // The 54 bytes are the BMP file header (14) plus the info header (40); the bits-per-pixel field
  // sits at offset 28 inside them.
  const Bytes bmp = ReadAll(GameDir() / "pic" / "chip9.bmp");
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(Le16(bmp, 28), 24);
}

// A masked sprite: picture at (px, py) of one sheet, silhouette at (sx, sy) of another (or the same).
struct Mask {
  const char* pictureSheet;
  int px, py, w, h;
  const char* silhouetteSheet;
  int sx, sy;
};

// Each entry pairs a rectangle of a picture with a same-sized rectangle of its silhouette.
std::vector<Mask> AllMasks() {
  std::vector<Mask> masks = {
      // Chip4: soldiers and archers, large and small, the garrison; silhouettes 32 to the right.
      {"chip4.bmp", 0, 0, 32, 128, "chip4.bmp", 32, 0},
      {"chip4.bmp", 64, 0, 32, 128, "chip4.bmp", 96, 0},
      {"chip4.bmp", 128, 64, 32, 64, "chip4.bmp", 160, 64},
      // The gate picture of Chip4 against its silhouette in Chip1.
      {"chip4.bmp", 0, 128, 96, 64, "chip1.bmp", 96, 0},
      // Chip5: defenders, arrow, front-row soldier, gate attackers with the bead, climbers,
      // the clock face and the besiegers' line.
      {"chip5.bmp", 0, 0, 96, 32, "chip5.bmp", 0, 32},
      {"chip5.bmp", 128, 0, 64, 32, "chip5.bmp", 128, 32},
      {"chip5.bmp", 0, 64, 192, 32, "chip5.bmp", 0, 96},
      {"chip5.bmp", 0, 128, 64, 64, "chip5.bmp", 64, 128},
      {"chip5.bmp", 128, 128, 32, 32, "chip5.bmp", 160, 128},
  };
  // Every flag shares the silhouette at (0,64); every city marker shares cell 0.
  for (int lord = 1; lord <= 15; ++lord) {
    // Flags are 16 by 32: lords 1..7 sit on the row at y=64 from x=16 (lord 1 at x=16, lord 7 at
    // x=112), and lords 8..15 on the row at y=96 from x=0 (lord 8 at x=0, lord 15 at x=112).
    masks.push_back({"chip9.bmp", lord <= 7 ? 16 * lord : 16 * lord - 128, lord <= 7 ? 64 : 96, 16, 32,
                     "chip9.bmp", 0, 64});
    // Markers are 48-pixel cells, four to a row: lord 5 is at (48,48) and lord 15 at (144,144); no
    // lord from 1 to 15 lands on cell (0,0), which holds the shared silhouette.
    masks.push_back({"chip8.bmp", 48 * (lord % 4), 48 * (lord / 4), 48, 48, "chip8.bmp", 0, 0});
  }
  return masks;
}

TEST(GeneratedPictures, EverySilhouetteIsWhiteExactlyWhereItsPictureIsNotWhite) {
  // Sheets are cached by name so each BMP is loaded once, however many masks use it.
  std::map<std::string, Surface> sheets;
  for (const Mask& m : AllMasks()) {
    for (const char* name : {m.pictureSheet, m.silhouetteSheet})
      if (!sheets.count(name)) sheets[name] = Picture(name);
    const Surface& pic = sheets[m.pictureSheet];
    const Surface& sil = sheets[m.silhouetteSheet];
    ASSERT_FALSE(pic.empty());
    int mismatches = 0, figure = 0;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        const bool painted = pic.at(m.px + x, m.py + y) != kWhite;
        const Pixel s = sil.at(m.sx + x, m.sy + y);
        figure += painted;
        // Any pixel that breaks the white-for-painted, black-for-background rule counts as a
        // mismatch; near-white shades of the picture count as painted.
        if (s != (painted ? kWhite : kBlack)) ++mismatches;
      }
    EXPECT_EQ(mismatches, 0) << m.pictureSheet << " (" << m.px << "," << m.py << ") against " << m.silhouetteSheet
                             << " (" << m.sx << "," << m.sy << ")";
    // The figure must cover more than 5% and less than 95% of the rectangle: a 32x128 sprite needs
    // between 205 and 3890 painted pixels. This catches an empty cell or one with no white
    // background.
    EXPECT_GT(figure, m.w * m.h / 20) << m.pictureSheet << " (" << m.px << "," << m.py << ") is nearly empty";
    EXPECT_LT(figure, m.w * m.h * 19 / 20) << m.pictureSheet << " (" << m.px << "," << m.py << ") has no background";
  }
}

struct Tile {
  int x, y;
};
// Tiles are 16 pixels square, twelve to a row of the 192-wide sheet: tile 26 is at (32,32) and
// tile 39 at (48,48).
Tile TileAt(int t) { return {16 * (t % 12), 16 * (t / 12)}; }

// The pixels along one side of a tile: 'L'eft, 'R'ight, 'T'op or 'B'ottom.
std::vector<Pixel> Side(const Surface& s, int tile, char side) {
  const Tile t = TileAt(tile);
  std::vector<Pixel> out;
  for (int i = 0; i < 16; ++i) {
    // For 'L' and 'R' the column is fixed and i walks down; for 'T' and 'B' the row is fixed and i
    // walks across.
    const int x = side == 'L' ? 0 : side == 'R' ? 15 : i;
    const int y = side == 'T' ? 0 : side == 'B' ? 15 : i;
    out.push_back(s.at(t.x + x, t.y + y));
  }
  return out;
}

TEST(GeneratedPictures, FrameTilesJoinWhereTheFrameRoutinesPutThemSideBySide) {
  const Surface s = Picture("chip9.bmp");
  // (tile, its side) meets (tile, its side): corners with edges, and each edge with itself.
  const struct {
    int a;
    char sideA;
    int b;
    char sideB;
  } joins[] = {
      {24, 'R', 1, 'L'}, {25, 'L', 1, 'R'}, {36, 'R', 1, 'L'}, {37, 'L', 1, 'R'},   // plain frame
      {24, 'B', 0, 'T'}, {36, 'T', 0, 'B'}, {25, 'B', 0, 'T'}, {37, 'T', 0, 'B'},
      {1, 'R', 1, 'L'},  {0, 'B', 0, 'T'},
      {4, 'R', 6, 'L'},  {5, 'L', 6, 'R'},  {16, 'R', 19, 'L'}, {17, 'L', 19, 'R'}, // window frame
      {4, 'B', 18, 'T'}, {16, 'T', 18, 'B'}, {5, 'B', 7, 'T'},  {17, 'T', 7, 'B'},
      {6, 'R', 6, 'L'},  {19, 'R', 19, 'L'}, {18, 'B', 18, 'T'}, {7, 'B', 7, 'T'},
      {34, 'R', 9, 'L'}, {35, 'L', 9, 'R'}, {34, 'B', 8, 'T'},  {46, 'T', 8, 'B'},  // battle frame
      {28, 'R', 43, 'L'}, {29, 'L', 43, 'R'}, {40, 'R', 42, 'L'}, {41, 'L', 42, 'R'}, // panel frame
  };
  // Each join compares 16 pixels in order, so two sides must match pixel for pixel, not just in
  // overall colour.
  for (const auto& j : joins)
    EXPECT_EQ(Side(s, j.a, j.sideA), Side(s, j.b, j.sideB))
        << "tile " << j.a << " " << j.sideA << " against tile " << j.b << " " << j.sideB;
}

TEST(GeneratedPictures, PanelPiecesOffTheGridAreUniformDownTheirColumns) {
  const Surface s = Picture("chip9.bmp");
  // The band starts at y=40, half-way through a tile row, so it straddles tile rows 2 and 3. Every
  // column must repeat its top pixel down all 16 rows.
  for (int x = 64; x < 96; ++x)
    for (int y = 40; y < 56; ++y) EXPECT_EQ(s.at(x, y), s.at(x, 40)) << x << "," << y;
}

// Sum of the absolute red, green and blue differences, from 0 for equal pixels up to 765.
int ChannelDistance(Pixel a, Pixel b) {
  return std::abs(plat::RedOf(a) - plat::RedOf(b)) + std::abs(plat::GreenOf(a) - plat::GreenOf(b)) +
         std::abs(plat::BlueOf(a) - plat::BlueOf(b));
}

TEST(GeneratedPictures, BackgroundTilesRepeatWithoutASeam) {
  const Surface s = Picture("chip9.bmp");
  for (int tile : {26, 39}) {
    const Tile t = TileAt(tile);
    // The step across the wrap must look like any step inside the tile.
    auto step = [&](int x0, int y0, int x1, int y1) {
      double sum = 0;
      // A coordinate of -1 means "walk i along this axis", so step(k,-1,k+1,-1) compares column k
      // with column k+1 over all 16 rows.
      for (int i = 0; i < 16; ++i) sum += ChannelDistance(s.at(t.x + (x0 < 0 ? i : x0), t.y + (y0 < 0 ? i : y0)),
                                                           s.at(t.x + (x1 < 0 ? i : x1), t.y + (y1 < 0 ? i : y1)));
      return sum / 16;
    };
    double inside = 0;
    // inside is the roughest average step between neighbouring columns or rows within the tile.
    for (int k = 0; k < 15; ++k) inside = std::max({inside, step(k, -1, k + 1, -1), step(-1, k, -1, k + 1)});
    // The wrap from column 15 back to column 0 may be at most half as rough again as that; the +1
    // still lets a perfectly flat tile, whose inside is 0, pass with a tiny difference.
    EXPECT_LE(step(15, -1, 0, -1), inside * 1.5 + 1) << "tile " << tile << " left-right seam";
    EXPECT_LE(step(-1, 15, -1, 0), inside * 1.5 + 1) << "tile " << tile << " top-bottom seam";
  }
}

TEST(GeneratedPictures, EachLordHasHisOwnFlagAndMarkerColours) {
  const Surface flags = Picture("chip9.bmp");
  std::vector<Pixel> seen;
  for (int lord = 1; lord <= 15; ++lord) {
    // The middle of the banner carries the lord's colour.
    const int x = lord <= 7 ? 16 * lord : 16 * lord - 128, y = lord <= 7 ? 64 : 96;
    // The sample point (12,16) is taken inside the 16x32 flag. Every lord's colour must differ by
    // more than 40 from every earlier lord's.
    const Pixel p = flags.at(x + 12, y + 16);
    for (Pixel q : seen) EXPECT_GT(ChannelDistance(p, q), 40) << "lord " << lord;
    seen.push_back(p);
  }
}

TEST(GeneratedMusic, EveryTrackParsesAndLastsAsPlanned) {
  // Tracks 1..4 loop and must not repeat too soon (the campaign, heard for hours, longest of
  // all); the staff roll lasts about 2 min 20 s.
  const struct {
    int track;
    double minSeconds, maxSeconds;
  } plans[] = {{1, 150, 240}, {2, 90, 180}, {3, 90, 180}, {4, 90, 180}, {5, 132, 148}};
  // The bounds are in seconds, while MidiDurationMs reports milliseconds.
  for (const auto& p : plans) {
    double ms = 0;
    std::string error;
    const std::string path = (GameDir() / "bgm" / ("bg" + std::to_string(p.track) + ".mid")).string();
    ASSERT_TRUE(plat::MidiDurationMs(path, ms, &error)) << error;
    EXPECT_GE(ms / 1000, p.minSeconds) << path;
    EXPECT_LE(ms / 1000, p.maxSeconds) << path;
  }
}

// The track length fits the single low byte of the header's length field; the three bytes before
// it stay zero.
Bytes SmallMidi(std::uint8_t format) {
  // 96 ticks a quarter; 2 quarters at 120 bpm (1 s), a change to 60 bpm, then 1 quarter (1 s).
  Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,   // 500000 us
                 0x00, 0x90, 60,   100,                      // note on
                 0x81, 0x40, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // at 192: 1000000 us
                 0x60, 0x80, 60,   0,                        // at 288: note off
                 0x00, 0xFF, 0x2F, 0x00};
  const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, format, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                        std::uint8_t(track.size())};
  Bytes file(header.size() + track.size());
  std::copy(header.begin(), header.end(), file.begin());
  std::copy(track.begin(), track.end(), file.begin() + long(header.size()));
  return file;
}

class MidiFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory name carries the process id, so parallel test processes do not share it;
    // TearDown removes it with everything written.
    dir_ = fs::path(::testing::TempDir()) / ("velmora_midi_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writing under a name already used replaces the earlier file, so the cases below can reuse one
  // name.
  std::string Write(const std::string& name, const Bytes& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return p.string();
  }
  fs::path dir_;
};

TEST_F(MidiFiles, TheDurationFollowsTheTempoMap) {
  // Both format 0 and format 1 headers must give the same 2000 ms from the same track.
  for (const std::uint8_t format : {std::uint8_t(0), std::uint8_t(1)}) {
    double ms = 0;
    std::string error;
    ASSERT_TRUE(plat::MidiDurationMs(Write("tempo.mid", SmallMidi(format)), ms, &error)) << error;
    EXPECT_NEAR(ms, 2000.0, 0.01) << "format " << int(format);
  }
}

TEST_F(MidiFiles, DamagedFilesAreRefusedWithAReason) {
  const Bytes good = SmallMidi(1);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"not midi", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}},
      {"header only", Bytes(good.begin(), good.begin() + 14)},
      {"track cut short", Bytes(good.begin(), good.end() - 9)},
      {"event cut short", [&] {
         Bytes b = good;
         // Byte 21 is the low byte of the MTrk length, right after the 14-byte header, the 4-byte
         // tag and the three zero length bytes; the track then gets exactly 10 bytes.
         b[21] = std::uint8_t(10);  // the track claims 10 bytes, ending inside a tempo event
         b.resize(22 + 10);
         return b;
       }()},
      {"running status with no status", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 3,
                                         0x00, 60, 100}},
      {"zero division", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // ms starts at -1 only so that a call that wrongly succeeded would be visible; the check is on
    // the return value and the error text.
    double ms = -1;
    std::string error;
    EXPECT_FALSE(plat::MidiDurationMs(Write("bad.mid", c.bytes), ms, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  double ms = 0;
  std::string error;
  EXPECT_FALSE(plat::MidiDurationMs((dir_ / "missing.mid").string(), ms, &error));
  EXPECT_NE(error.find("missing.mid"), std::string::npos);
  // What is no file is refused before a byte of it is read: the size limit comes first.
  TestFolder folder;
  for (const auto& stand : TestFolder::kStands) {
    folder.Put("bg1.mid", stand.stand);
    EXPECT_FALSE(plat::MidiDurationMs(folder / "bg1.mid", ms, &error)) << stand.reason;
    // rfind at position 0 is a prefix test: the error must begin with the path followed by ": ".
    EXPECT_EQ(error.rfind(folder / "bg1.mid: ", 0), 0u) << error;
    EXPECT_NE(error.find(stand.reason), std::string::npos) << error;
  }
}

struct Wav {
  bool ok = false;
  std::vector<double> samples;
  int rate = 0;
};

// Walks RIFF chunks from byte 12; each chunk has an 8-byte id-and-size header and is padded to an
// even length.
Wav ReadWav(const fs::path& path) {
  Wav w;
  const Bytes b = ReadAll(path);
  if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return w;
  std::size_t at = 12;
  bool formatOk = false;
  while (at + 8 <= b.size()) {
    const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
    const std::uint32_t size = Le32(b, at + 4);
    // A chunk that claims more bytes than remain stops the walk, keeping whatever was read before
    // it.
    if (at + 8 + size > b.size()) return w;
    if (id == "fmt ") {
      // Only 16-bit mono PCM is accepted: format tag 1 at offset 8, one channel at 10, 16 bits per
      // sample at 22.
      formatOk = Le16(b, at + 8) == 1 && Le16(b, at + 10) == 1 && Le16(b, at + 22) == 16;
      w.rate = int(Le32(b, at + 12));
    } else if (id == "data" && formatOk) {
      for (std::size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(std::int16_t(Le16(b, at + 8 + i)) / 32768.0);
      w.ok = true;
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

TEST(GeneratedSounds, EveryEffectIsShortPcmWithQuietEnds) {
  // These effects must last under 0.2 s; every other effect must last under 2 s.
  const std::vector<int> clicks = {0, 4, 5, 6, 10, 13, 14, 18, 32, 33, 34};
  for (int n = 0; n <= 36; ++n) {
    const fs::path path = GameDir() / "se" / ("se" + std::to_string(n) + ".wav");
    const Wav w = ReadWav(path);
    ASSERT_TRUE(w.ok) << path;
    ASSERT_GT(w.rate, 0);
    const double seconds = double(w.samples.size()) / w.rate;
    const bool click = std::find(clicks.begin(), clicks.end(), n) != clicks.end();
    EXPECT_LT(seconds, click ? 0.2 : 2.0) << path;
    double peak = 0;
    for (double v : w.samples) peak = std::max(peak, std::abs(v));
    // The peak must fall between 0.25 and 0.99. The first and last samples must be within 0.01 of
    // silence, so an effect neither starts nor stops with a click.
    EXPECT_GT(peak, 0.25) << path << " is too quiet";
    EXPECT_LT(peak, 0.99) << path << " clips";
    EXPECT_LT(std::abs(w.samples.front()), 0.01) << path;
    EXPECT_LT(std::abs(w.samples.back()), 0.01) << path;
  }
}

TEST(AssetGenerator, TwoRunsGiveTheSameBytes) {
  const fs::path base = fs::path(::testing::TempDir()) / ("velmora_assetgen_" + std::to_string(::getpid()));
  // Any directory left behind by an earlier run of the same process id is cleared first, so stale
  // files cannot match by accident.
  fs::remove_all(base);
  std::vector<std::map<std::string, Bytes>> runs;
  for (const char* name : {"a", "b"}) {
    const fs::path dir = base / name;
    // Paths are quoted so that folders with spaces survive the shell; a nonzero exit fails the
    // test at once.
    const std::string command = std::string("\"") + VELMORA_ASSETGEN + "\" \"" + dir.string() + "\" --scenario \"" +
                                VELMORA_SCENARIO_FILE + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::map<std::string, Bytes> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file()) files[fs::relative(entry.path(), dir).string()] = ReadAll(entry.path());
    runs.push_back(std::move(files));
  }
  fs::remove_all(base);
  // 15 sheets, 208 faces, 37 effects (se0..se36) and 5 tracks: every file the tests above read,
  // and nothing more.
  EXPECT_EQ(runs[0].size(), 15u + 208u + 37u + 5u);
  ASSERT_EQ(runs[0].size(), runs[1].size());
  // A file missing from the second run is looked up as empty and shows up as a difference.
  for (const auto& [name, bytes] : runs[0]) EXPECT_TRUE(bytes == runs[1][name]) << name << " differs between runs";
}

}  // namespace
