#include "save/settings_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/files.h"

namespace velmora {

std::int16_t ReadFullScreenSetting(const std::string& folder) {
  const std::string value =
      plat::ReadIniValue(folder + kSettingsFile, "フルスクリーン", "FullScreen", "none");
  return value == "True" ? -1 : 0;
}

std::string SoundFontSetting(const std::string& folder) {
  std::string chosen = plat::ReadIniValue(folder + kSettingsFile, "音源", "SoundFont", "");
  // A pipe or folder named here would hang or crash the synthesiser: only a file is taken.
  std::error_code named;
  if (!chosen.empty() && std::filesystem::is_regular_file(chosen, named)) return chosen;
  // TimGM6mb first: a small soundfont loads in a blink each time the music changes and needs
  // little memory; FluidR3 sounds richer but takes a noticeable pause at every change of track.
  for (const char* candidate : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                                "/usr/share/sounds/sf2/default-GM.sf2"}) {
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return "";
}

}  // namespace velmora

namespace velmora {

bool ReadWholeMultiplesSetting(const std::string& folder) {
  return plat::ReadIniValue(folder + kSettingsFile, "フルスクリーン", "WholeMultiples", "") ==
         "True";
}

int ReadVolumeSetting(const std::string& folder, std::string_view key) {
  const std::string value = plat::ReadIniValue(folder + kSettingsFile, "音量", key, "");
  int volume = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, volume);
  if (value.empty() || ec != std::errc() || ptr != end) return 100;
  return std::clamp(volume, 0, 100);
}

}  // namespace velmora
