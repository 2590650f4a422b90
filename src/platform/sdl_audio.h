// SDL_mixer audio: one channel for the effects, FluidSynth for the MIDI music.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace plat {

// Opens the audio device; without one, every call is a quiet no-op.
std::unique_ptr<AudioDevice> OpenSdlAudio(const std::string& soundFont);
void CloseSdlAudio();

}  // namespace plat
