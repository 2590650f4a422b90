#include "save/settings_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

#include "platform/files.h"
#include "platform/whole_file.h"

namespace velmora {
namespace {

std::string SoundFontOf(const std::string& chosen) {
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

int VolumeOf(const std::string& value) {
  int volume = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, volume);
  if (value.empty() || ec != std::errc() || ptr != end) return 100;
  return std::clamp(volume, 0, 100);
}

}  // namespace

Settings ReadSettings(const std::string& folder) {
  // The settings are a few lines; a folder, pipe or huge file in their place reads as none.
  std::string raw, why;
  if (!plat::ReadRegularFile(folder + kSettingsFile, 64u << 10, raw, why)) raw.clear();
  auto value = [&](std::string_view section, std::string_view key) {
    return plat::IniValueOf(raw, section, key, "");
  };
  Settings s;
  s.fullScreen = value("フルスクリーン", "FullScreen") == "True" ? -1 : 0;
  s.wholeMultiples = value("フルスクリーン", "WholeMultiples") == "True";
  s.soundFont = SoundFontOf(value("音源", "SoundFont"));
  s.musicVolume = VolumeOf(value("音量", "Music"));
  s.effectVolume = VolumeOf(value("音量", "Effects"));
  return s;
}

}  // namespace velmora
