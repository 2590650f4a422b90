#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/midi_info.h"
#include "platform/whole_file.h"

namespace plat {
namespace {

class SdlMusicPlayer : public MusicPlayer {
 public:
  explicit SdlMusicPlayer(bool on) : on_(on) {}
  ~SdlMusicPlayer() override { Close(); }

  bool Open(const std::string& path) override {
    Close();
    if (!on_) return false;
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
  bool on_;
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
  SdlAudio(bool musicOn, int effectVolume)
      : player_(musicOn), commands_(player_), effectVolume_(effectVolume) {}
  ~SdlAudio() override {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
  }

  void PlayEffect(const std::string& path) override {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) {
      it = chunks_.emplace(path, LoadEffect(path)).first;
      if (it->second) Mix_VolumeChunk(it->second, effectVolume_);
    }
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
  int effectVolume_;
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

// A soundfont is a RIFF file of form "sfbk". Checked here, so that a wrong path costs the player
// one line instead of the synthesiser's screenful of errors.
std::string SoundFontProblem(const std::string& path) {
  if (path.empty()) return "no soundfont is installed";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "the soundfont " + path + " is missing";
  // Only a regular file is opened: a pipe would hold the game, a device feed it for ever.
  if (!std::filesystem::is_regular_file(path, ec)) return path + " is not a soundfont file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "the soundfont " + path + " cannot be read";
  char head[12] = {};
  in.read(head, sizeof head);
  if (!in || std::string(head, 4) != "RIFF" || std::string(head + 8, 4) != "sfbk")
    return path + " is not a soundfont";
  return "";
}

// The mixer's full volume drives FluidSynth at a gain of 1.2, at which the title music clips
// through TimGM6mb. Half of it, a gain of 0.6, keeps the loudest chord of every track 2.5 dB or
// more under full scale, and brings the music's average level to the effects' own (about -19 dB
// for the title music), where at full volume the music drowned them.
constexpr int kMusicFullVolume = MIX_MAX_VOLUME / 2;
constexpr int kEffectFullVolume = MIX_MAX_VOLUME;

int Scaled(int full, int percent) { return full * std::clamp(percent, 0, 100) / 100; }

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudio(const AudioOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::make_unique<SilentAudio>();
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>();
  }
  g_mixerOpen = true;
  Mix_AllocateChannels(1);
  const std::string problem = SoundFontProblem(options.soundFont);
  if (problem.empty()) {
    Mix_SetSoundFonts(options.soundFont.c_str());
    Mix_VolumeMusic(Scaled(kMusicFullVolume, options.musicVolume));
  } else if (options.tell) {
    options.tell(problem + "; the music is off");
  }
  return std::make_unique<SdlAudio>(problem.empty(),
                                    Scaled(kEffectFullVolume, options.effectVolume));
}

void CloseSdlAudio() {
  if (!g_mixerOpen) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixerOpen = false;
}

}  // namespace plat
