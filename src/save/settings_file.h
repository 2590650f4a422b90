// The settings file "画面設定.ini" beside the program. The game never writes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

constexpr const char* kSettingsFile = "画面設定.ini";

// -1 (full screen) only for the exact value "True", as the old profile reader compared it;
// anything else, a missing file or key included, gives 0 (windowed).
std::int16_t ReadFullScreenSetting(const std::string& folder);

// The General MIDI soundfont for the music: the file the settings name, else the first of
// Debian's soundfonts that is installed; empty when there is none.
std::string SoundFontSetting(const std::string& folder);

// Full screen in pure whole multiples of 800 x 600 (section "フルスクリーン", key "WholeMultiples",
// exactly "True") instead of filling the screen's height with the sharp scaling.
bool ReadWholeMultiplesSetting(const std::string& folder);

// A volume of section "音量" ("Music" or "Effects"), 0..100: 100, the full level, when the key is
// missing or not a whole number; numbers outside 0..100 are held to it.
int ReadVolumeSetting(const std::string& folder, std::string_view key);

}  // namespace velmora
