// What one run of the generator makes: pictures by their path in the game folder, and the
// other files (sounds, music) as finished bytes. Ordered maps keep every walk deterministic.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace assetgen {

struct AssetSet {
  std::map<std::string, plat::Surface> pictures;
  std::map<std::string, std::vector<std::uint8_t>> files;
};

void AddSoundEffects(AssetSet& out);
void AddMusic(AssetSet& out);
void AddTileSheet(AssetSet& out);
void AddCommandSheets(AssetSet& out);
void AddMaps(AssetSet& out);
void AddCityMarkers(AssetSet& out);
void AddSiegeSheets(AssetSet& out);
void AddTitleAndLogo(AssetSet& out);
void AddScenePictures(AssetSet& out);
void AddFaces(AssetSet& out, const std::string& scenarioFile);

}  // namespace assetgen
