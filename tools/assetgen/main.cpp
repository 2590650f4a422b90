// velmora-assetgen: draws the game's pictures, sound effects and music into a game folder.
//
//   velmora-assetgen OUT_DIR [--scenario BS1.dat]
//   velmora-assetgen --contact-sheet FILE.png [--from DIR] [--scenario BS1.dat]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets.h"
#include "contact_sheet.h"
#include "platform/image_io.h"

namespace {

namespace fs = std::filesystem;

int Usage() {
  std::fprintf(stderr,
               "usage: velmora-assetgen OUT_DIR [--scenario BS1.dat]\n"
               "       velmora-assetgen --contact-sheet FILE.png [--from DIR] [--scenario BS1.dat]\n");
  return 2;
}

// Builds every asset in memory. The contact-sheet path passes false here, so sounds and music are
// skipped when only pictures are needed.
assetgen::AssetSet GenerateAll(const std::string& scenario, bool withSound) {
  assetgen::AssetSet set;
  assetgen::AddTileSheet(set);
  assetgen::AddCommandSheets(set);
  assetgen::AddMaps(set);
  assetgen::AddCityMarkers(set);
  assetgen::AddSiegeSheets(set);
  assetgen::AddTitleAndLogo(set);
  assetgen::AddScenePictures(set);
  assetgen::AddFaces(set, scenario);
  if (withSound) {
    assetgen::AddSoundEffects(set);
    assetgen::AddMusic(set);
  }
  return set;
}

bool WriteAll(const assetgen::AssetSet& set, const fs::path& dir) {
  bool ok = true;
  // Creates the subfolders before anything is written, because the asset names carry these
  // prefixes. A folder that cannot be made stops the whole write.
  for (const char* sub : {"pic", "se", "bgm"}) {
    std::error_code ec;
    fs::create_directories(dir / sub, ec);
    if (ec) {
      std::fprintf(stderr, "velmora-assetgen: cannot create %s: %s\n", (dir / sub).c_str(),
                   ec.message().c_str());
      return false;
    }
  }
  // A failed picture or file is reported and skipped, so the rest are still written. The result is
  // false if any of them failed.
  for (const auto& [name, picture] : set.pictures) {
    if (!plat::SaveBmp((dir / name).string(), picture)) {
      std::fprintf(stderr, "velmora-assetgen: cannot write %s\n", (dir / name).c_str());
      ok = false;
    }
  }
  for (const auto& [name, bytes] : set.files) {
    std::ofstream out(dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Checks the stream after the write, so both an open failure and a short write are caught.
    if (!out) {
      std::fprintf(stderr, "velmora-assetgen: cannot write %s\n", (dir / name).c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, contactSheet, fromDir, scenario;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A flag given as the last argument has no value. It falls through to the usage error, as do
    // unknown flags and a second positional folder.
    const bool hasValue = i + 1 < argc;
    if (arg == "--contact-sheet" && hasValue) {
      contactSheet = argv[++i];
    } else if (arg == "--from" && hasValue) {
      fromDir = argv[++i];
    } else if (arg == "--scenario" && hasValue) {
      scenario = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && outDir.empty()) {
      outDir = arg;
    } else {
      return Usage();
    }
  }
  // Contact-sheet mode wins over an output folder when both are given. With --from it lays out
  // pictures already in that folder instead of generating new ones.
  if (!contactSheet.empty()) {
    plat::Surface sheet;
    std::string error;
    if (!fromDir.empty()) {
      if (!assetgen::ContactSheetFromFolder(fromDir, sheet, error)) {
        std::fprintf(stderr, "velmora-assetgen: %s\n", error.c_str());
        return 1;
      }
    } else {
      sheet = assetgen::ContactSheet(GenerateAll(scenario, false).pictures);
    }
    if (!plat::SavePng(contactSheet, sheet)) {
      std::fprintf(stderr, "velmora-assetgen: cannot write %s\n", contactSheet.c_str());
      return 1;
    }
    return 0;
  }
  if (outDir.empty()) return Usage();
  // Returns exit code 0 on success, 1 on a write failure, and 2 for usage errors.
  return WriteAll(GenerateAll(scenario, true), outDir) ? 0 : 1;
}
