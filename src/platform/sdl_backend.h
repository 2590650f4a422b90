// The real machine: an SDL window, the mouse and keys, and SDL_mixer audio with FluidSynth.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace plat {

struct WindowOptions {
  std::string title;
  bool fullScreen = false;   // the whole screen at 800 x 600, scaled to fit
  bool centred = false;      // otherwise at the screen's top-left corner
  int scale = 0;             // whole multiple of 800 x 600; 0 picks the largest that fits
  std::string soundFont;     // the General MIDI soundfont for the music
};

class SdlBackend : public Backend {
 public:
  // Opens the window and the audio. Returns null, with `error` set, when no window can be opened;
  // audio that cannot be opened leaves the game silent.
  static std::unique_ptr<SdlBackend> Create(const WindowOptions& options, std::string& error);
  ~SdlBackend() override;

  std::uint64_t Now() override;
  void Pump(std::deque<InputEvent>& queue) override;
  void IdleUntil(std::uint64_t deadline) override;
  void PauseSlice(std::uint64_t deadline) override;
  bool SpaceHeld() override;
  void Present(const Surface& screen, int x, int y) override;
  bool CloseRequested() override { return closeRequested_; }
  AudioDevice& Audio() override;

  // What the renderer actually shows, read back from it (at the window's real size).
  bool ReadBack(Surface& out);

 private:
  SdlBackend() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Surface window_;
  bool closeRequested_ = false;
  int screenX_ = 16, screenY_ = 12;
  int captureButtons_ = 0;
};

}  // namespace plat
