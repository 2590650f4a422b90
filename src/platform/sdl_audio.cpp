#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/midi_info.h"
#include "platform/whole_file.h"

namespace plat {
namespace {

class SdlMusicPlayer : public MusicPlayer {
 public:
  ~SdlMusicPlayer() override { Close(); }

  bool Open(const std::string& path) override {
    Close();
    // The music library is handed bytes, never the path: it crashes on a folder and would wait
    // for ever on a pipe. The bytes stay alive as long as the music that plays from them.
    std::string why;
    if (ReadRegularFile(path, kMusicFileLimit, bytes_, why))
      music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes_.data(), int(bytes_.size())), 1);
    atStart_ = true;
    paused_ = false;
    return music_ != nullptr;
  }
  void Close() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    bytes_.clear();
  }
  bool Play() override {
    if (!music_) return false;
    if (atStart_) {
      atStart_ = false;
      paused_ = false;
      return Mix_PlayMusic(music_, 0) == 0;
    }
    if (paused_) {
      Mix_ResumeMusic();
      paused_ = false;
    }
    return true;
  }
  void Stop() override {
    if (music_ && Mix_PlayingMusic() && !paused_) {
      Mix_PauseMusic();
      paused_ = true;
    }
  }
  // Seeking stops the track; the next play starts it from its beginning.
  void SeekToStart() override {
    if (!music_) return;
    Mix_HaltMusic();
    atStart_ = true;
    paused_ = false;
  }
  bool IsPlaying() override { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

 private:
  Mix_Music* music_ = nullptr;
  std::string bytes_;
  bool atStart_ = true;
  bool paused_ = false;
};

// The game's effects are short; a larger file, a folder, pipe or device is no effect of its own.
constexpr std::size_t kEffectFileLimit = 8u << 20;

// Read as bytes first, for the reasons music is.
Mix_Chunk* LoadEffect(const std::string& path) {
  std::string bytes, why;
  if (!ReadRegularFile(path, kEffectFileLimit, bytes, why)) return nullptr;
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
}

class SdlAudio : public AudioDevice {
 public:
  SdlAudio() : commands_(player_) {}
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
  }

  void PlayEffect(const std::string& path) override {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) it = chunks_.emplace(path, LoadEffect(path)).first;
    if (!it->second) {
      StopEffect();
      return;
    }
    // One channel: a new effect cuts the one playing.
    Mix_PlayChannel(0, it->second, 0);
  }
  void StopEffect() override { Mix_HaltChannel(0); }
  int SendMusicCommand(const std::string& command, std::string& answer) override {
    return commands_.Send(command, answer);
  }

 private:
  SdlMusicPlayer player_;
  MusicCommands commands_;
  std::map<std::string, Mix_Chunk*> chunks_;
};

class SilentAudio : public AudioDevice {
 public:
  void PlayEffect(const std::string&) override {}
  void StopEffect() override {}
  int SendMusicCommand(const std::string&, std::string& answer) override {
    answer.clear();
    return mci::kInvalidDeviceName;
  }
};

bool g_mixerOpen = false;

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio(const std::string& soundFont) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>();
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  g_mixerOpen = true;
  Mix_AllocateChannels(1);
  if (!soundFont.empty()) Mix_SetSoundFonts(soundFont.c_str());
  return std::make_unique<SdlAudio>();
}

void CloseSdlAudio() {
  if (!g_mixerOpen) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

}  // namespace plat
