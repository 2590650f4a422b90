// The headless machine: a virtual clock on which pauses and intervals take no real time, input
// only from a script, and silent audio that still answers the music commands as a device would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/backend.h"

namespace plat {

// A track that "plays" on the virtual clock and stops when its length has passed, so the game's
// music loop can be exercised. Its length comes from the caller (the MIDI file's own length).
class VirtualMusicPlayer : public MusicPlayer {
 public:
  using LengthOf = std::function<std::optional<std::uint64_t>(const std::string& path)>;
  VirtualMusicPlayer(std::function<std::uint64_t()> now, LengthOf lengthOf)
      : now_(std::move(now)), lengthOf_(std::move(lengthOf)) {}

  bool Open(const std::string& path) override;
  void Close() override { open_ = playing_ = false; }
  bool Play() override;
  void Stop() override;
  void SeekToStart() override { position_ = 0; }
  bool IsPlaying() override;

 private:
  std::function<std::uint64_t()> now_;
  LengthOf lengthOf_;
  bool open_ = false, playing_ = false;
  std::optional<std::uint64_t> length_;
  std::uint64_t position_ = 0, startedAt_ = 0;
};

class HeadlessAudio : public AudioDevice {
 public:
  HeadlessAudio(std::function<std::uint64_t()> now, VirtualMusicPlayer::LengthOf lengthOf)
      : player_(std::move(now), std::move(lengthOf)), commands_(player_) {}
  void PlayEffect(const std::string&) override {}
  void StopEffect() override {}
  int SendMusicCommand(const std::string& command, std::string& answer) override {
    return commands_.Send(command, answer);
  }

 private:
  VirtualMusicPlayer player_;
  MusicCommands commands_;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(VirtualMusicPlayer::LengthOf lengthOf = nullptr);

  std::uint64_t Now() override { return now_; }
  void Pump(std::deque<InputEvent>&) override {}
  void IdleUntil(std::uint64_t deadline) override { Advance(deadline); }
  void PauseSlice(std::uint64_t deadline) override { Advance(deadline); }
  bool SpaceHeld() override { return spaceHeld_; }
  // Nothing to show; screenshots compose the window when they are asked for.
  void Present(const Surface&, int, int) override {}
  bool CloseRequested() override { return false; }
  AudioDevice& Audio() override { return audio_; }

  void SetSpaceHeld(bool held) { spaceHeld_ = held; }

 private:
  void Advance(std::uint64_t to) {
    if (to > now_) now_ = to;
  }
  std::uint64_t now_ = 0;
  bool spaceHeld_ = false;
  HeadlessAudio audio_;
};

}  // namespace plat
