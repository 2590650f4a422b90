// The settings file "画面設定.ini" beside the program. The game never writes it.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

constexpr const char* kSettingsFile = "画面設定.ini";

// -1 (full screen) only for the exact value "True", as the old profile reader compared it;
// anything else, a missing file or key included, gives 0 (windowed).
std::int16_t ReadFullScreenSetting(const std::string& folder);

// The General MIDI soundfont for the music: the file the settings name, else the first of
// Debian's soundfonts that is installed; empty when there is none.
std::string SoundFontSetting(const std::string& folder);

}  // namespace velmora
