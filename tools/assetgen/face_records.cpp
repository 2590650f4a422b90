// The general records behind the faces: status and abilities from the scenario file.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "faces.h"
#include "rng.h"

namespace assetgen {
namespace {

// Generals 1..89 serve the lords in blocks; the first of each block is the lord himself.
constexpr int kBlockStarts[16] = {1, 3, 14, 16, 20, 24, 31, 39, 51, 56, 59, 63, 65, 72, 81, 90};

// Loops over the first 15 block starts, pairing each with the next. For example, general 20 falls
// in [20, 24) at k = 4 and serves lord 5. Generals 90 and above fall in no block and get 0.
int LordOf(int general) {
  for (int k = 0; k < 15; ++k)
    if (general >= kBlockStarts[k] && general < kBlockStarts[k + 1]) return k + 1;
  return 0;
}

// Only the first 15 starts count as lords; general 90, the last entry, is just the end bound.
bool IsLord(int general) {
  for (int k = 0; k < 15; ++k)
    if (general == kBlockStarts[k]) return true;
  return false;
}

}  // namespace

// Index 0 stays default-constructed; generals are 1..203. Hash-derived values are filled first so
// that a missing, empty or short scenario file still gives a complete set.
std::array<GeneralRecord, 204> LoadGeneralRecords(const std::string& scenarioFile) {
  std::array<GeneralRecord, 204> records{};
  for (int g = 1; g <= 203; ++g) {
    GeneralRecord& r = records[std::size_t(g)];
    const std::uint64_t h = Hash(std::uint64_t(g), 0xB51);
    // Lords get status 1 and everyone else 2..6. Each ability takes a different byte of the same
    // hash and lands in 1..6.
    r.status = IsLord(g) ? 1 : int(h % 5) + 2;
    r.strategy = int((h >> 8) % 6) + 1;
    r.leadership = int((h >> 16) % 6) + 1;
    r.politics = int((h >> 24) % 6) + 1;
    r.valour = int((h >> 32) % 6) + 1;
    r.virtue = int((h >> 40) % 6) + 1;
    r.lord = LordOf(g);
  }
  if (scenarioFile.empty()) return records;
  std::ifstream in(scenarioFile);
  if (!in) {
    std::fprintf(stderr, "velmora-assetgen: no scenario file %s; faces follow the lords' blocks\n", scenarioFile.c_str());
    return records;
  }
  std::vector<int> values;
  std::string token;
  std::stringstream all;
  all << in.rdbuf();
  std::string text = all.str();
  // Commas, tabs and line ends become spaces so the stream can read comma- or whitespace-separated
  // numbers alike. Reading stops at the first token that is not an integer.
  for (char& c : text)
    if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
  std::istringstream numbers(text);
  int v;
  while (numbers >> v) values.push_back(v);
  // Each general needs 18 values, 3654 in all. With fewer, every record keeps its hash values.
  if (values.size() < 203u * 18u) {
    std::fprintf(stderr, "velmora-assetgen: %s holds %zu values, not 203 x 18; faces follow the lords' blocks\n",
                 scenarioFile.c_str(), values.size());
    return records;
  }
  for (int g = 1; g <= 203; ++g) {
    // General g's fields start at value (g - 1)·18. Fields 0..5 and 7 are read here. The lord
    // stays as LordOf gave it.
    const int* f = &values[std::size_t(g - 1) * 18];
    GeneralRecord& r = records[std::size_t(g)];
    // A status outside 1..6 keeps the hash-derived one.
    if (f[0] >= 1 && f[0] <= 6) r.status = f[0];
    r.strategy = f[1];
    r.leadership = f[2];
    r.politics = f[3];
    r.valour = f[4];
    r.virtue = f[5];
    // A nonzero father makes ChooseLook paint the general young.
    r.father = f[7];
  }
  return records;
}

// Looks up the general in the (number, dx, dy) table with a linear scan; unlisted generals get (0,
// 0).
void DetailOffset(int general, int& dx, int& dy) {
  static const int kOffsets[][3] = {
      {2, -12, 9},   {3, -8, 4},    {5, 0, -8},    {7, -6, 8},    {9, -6, 4},    {16, 8, 4},    {17, 8, 2},
      {18, 6, 0},    {21, -4, 4},   {22, -12, -6}, {29, 3, -6},   {31, 0, -4},   {32, 2, 0},    {33, -8, -2},
      {34, 4, 0},    {35, 0, 2},    {36, 10, 1},   {39, -4, 0},   {46, 0, -6},   {52, -6, 0},   {53, -8, 0},
      {59, -3, -14}, {65, 3, -2},   {67, 0, -8},   {68, 4, 0},    {69, 0, 8},    {70, 0, -4},   {73, 6, -4},
      {76, 10, 0},   {77, -5, -4},  {81, 3, -10},  {82, 4, 4},    {84, 0, 8},    {85, 0, -10},  {88, 8, -4},
      {91, -15, 6},  {102, -10, -10}, {104, 3, 3}, {107, 4, 2},   {110, -6, 2},  {112, 8, 3},   {115, 10, 0},
      {116, 3, 3},   {117, 4, -8},  {119, 4, 2},   {121, -4, 0},  {122, -10, 4}, {127, 3, 0},   {128, -4, 0},
      {131, -6, -6}, {139, 6, -3},  {144, 0, -8},  {155, -4, -2}, {160, 0, -8},  {169, -10, 0}, {174, 10, 0},
      {175, -8, 4},  {176, -12, 0}, {178, 8, 4},   {179, -8, 4},  {180, 8, -6},  {181, -11, 12}, {182, -3, 6},
      {184, -2, 2},  {193, -9, 4}};
  dx = dy = 0;
  for (const auto& o : kOffsets)
    if (o[0] == general) {
      dx = o[1];
      dy = o[2];
    }
}

}  // namespace assetgen
