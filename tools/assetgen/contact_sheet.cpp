/*
 * Lays every picture of a run out on one wide backdrop for inspection. Pictures whose file stem is
 * all digits count as faces and go last, in numeric order. The rest go first in map order,
 * followed by the frame and map previews. A shelf packer records each position with a label strip
 * above it; the surface is then sized to the last shelf and drawn. ContactSheetFromFolder loads
 * the .bmp files of a folder's pic/ and feeds them through the same path.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/image_io.h"
#include "platform/text.h"
#include "previews.h"

namespace assetgen {
namespace {

constexpr int kWidth = 1560;
constexpr int kGap = 10;
constexpr int kLabel = 16;
constexpr plat::Pixel kBackdrop = plat::Rgb(90, 90, 96);

// "12.bmp" is a face; "chip9.bmp" is not.
bool IsFace(const std::string& path) {
  const std::string stem = std::filesystem::path(path).stem().string();
  return !stem.empty() && std::all_of(stem.begin(), stem.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

int FaceNumber(const std::string& path) { return std::stoi(std::filesystem::path(path).stem().string()); }

}  // namespace

plat::Surface ContactSheet(const std::map<std::string, plat::Surface>& pictures) {
  std::vector<std::pair<std::string, const plat::Surface*>> sheets, faces;
  for (const auto& [path, picture] : pictures) (IsFace(path) ? faces : sheets).emplace_back(path, &picture);
  // The numeric sort puts 2 before 10, where the map's string order would not.
  std::sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return FaceNumber(a.first) < FaceNumber(b.first); });

  // Shelf packing: sheets left to right, a new shelf when the row is full; then the faces.
  struct Place {
    int x, y;
    std::string label;
    const plat::Surface* picture;
  };
  std::vector<Place> places;
  int x = kGap, y = kGap, shelf = 0;
  auto put = [&](const std::string& label, const plat::Surface* p) {
    // Wraps when the picture plus gap would pass kWidth. At x = 1400 a 192-wide sheet needs 1602,
    // so it starts a new shelf, lower by the tallest picture plus the label strip and gap.
    if (x + p->width() + kGap > kWidth) {
      x = kGap;
      y += shelf + kLabel + kGap;
      shelf = 0;
    }
    places.push_back({x, y + kLabel, label, p});
    x += p->width() + kGap;
    shelf = std::max(shelf, p->height());
  };
  for (const auto& [path, p] : sheets) put(std::filesystem::path(path).filename().string(), p);
  // These previews are locals whose addresses go into places, so they must live until the drawing
  // loop ends.
  const plat::Surface frames = FramePreview(pictures), map = MapPreview(pictures);
  if (!frames.empty()) put("frames as the game lays them", &frames);
  if (!map.empty()) put("map with markers and flags through their masks", &map);
  x = kWidth;  // faces start on a fresh shelf
  for (const auto& [path, p] : faces) put(std::to_string(FaceNumber(path)), p);
  // Adds the last shelf, which put never closes.
  const int height = y + shelf + kLabel + kGap;

  plat::Surface out(kWidth, height);
  out.Fill(kBackdrop);
  plat::TextRenderer text;
  for (const Place& place : places) {
    plat::Blit(out, place.x, place.y, place.picture->width(), place.picture->height(), *place.picture, 0, 0);
    text.Draw(out, place.x, place.y - kLabel + 1, place.label, {9, false, plat::FontFace::Gothic},
              plat::Rgb(240, 240, 240));
  }
  return out;
}

bool ContactSheetFromFolder(const std::string& gameDir, plat::Surface& out, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(gameDir) / "pic";
  // Error-code overloads keep filesystem failures from throwing; a failed listing just finds no
  // pictures.
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = dir.string() + " is not a folder";
    return false;
  }
  std::map<std::string, plat::Surface> pictures;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.path().extension() == ".bmp") files.push_back(entry.path());
  // Sorting fixes the load order, so the unreadable file reported is the first one by name.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    plat::Surface picture;
    std::string why;
    // One unreadable file fails the whole sheet with its reason.
    if (!plat::LoadBmp(file.string(), picture, &why)) {
      error = why;
      return false;
    }
    pictures["pic/" + file.filename().string()] = std::move(picture);
  }
  if (pictures.empty()) {
    error = "no pictures in " + dir.string();
    return false;
  }
  out = ContactSheet(pictures);
  return true;
}

}  // namespace assetgen
