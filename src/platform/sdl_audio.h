// SDL_mixer audio: one channel for the effects, FluidSynth for the MIDI music.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio.h"

namespace plat {

struct AudioOptions {
  std::string soundFont;  // the General MIDI soundfont; empty when none is installed
  int musicVolume = 100;  // 0..100 of the music's full level
  int effectVolume = 100;
  std::function<void(const std::string&)> tell;  // one line for the player on the terminal
};

// Opens the audio device; without one, every call is a quiet no-op. Without a usable soundfont
// the effects still play and the music stays off.
std::unique_ptr<AudioDevice> OpenSdlAudio(const AudioOptions& options);
void CloseSdlAudio();

}  // namespace plat
