// The settings file "画面設定.ini" beside the program, read once at start. The game never
// writes it.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

constexpr const char* kSettingsFile = "画面設定.ini";

struct Settings {
  // -1 (full screen) only for the exact value "True", as the old profile reader compared it;
  // anything else, a missing file or key included, gives 0 (windowed).
  std::int16_t fullScreen = 0;
  // Full screen in pure whole multiples of 800 x 600 ("WholeMultiples", exactly "True") instead
  // of filling the screen's height with the sharp scaling.
  bool wholeMultiples = false;
  // The General MIDI soundfont for the music: the file the settings name, else the first of
  // Debian's soundfonts that is installed; empty when there is none.
  std::string soundFont;
  // Section "音量", 0..100: 100, the full level, when the key is missing or not a whole number;
  // numbers outside 0..100 are held to it.
  int musicVolume = 100;
  int effectVolume = 100;
};

// The settings of the game in `folder` (ending in '/'); a missing or unreadable file gives the
// defaults.
Settings ReadSettings(const std::string& folder);

}  // namespace velmora
