// The real machine: an SDL window, the mouse and keys, and SDL_mixer audio with FluidSynth.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/window_fit.h"

namespace plat {

struct WindowOptions {
  std::string title;
  bool fullScreen = false;        // start on the whole screen, the picture scaled to its height
  bool fullScreenToggle = false;  // Alt+Enter switches between full screen and the window
  bool wholeMultiples = false;    // full screen in whole multiples only, no smooth step
  bool centred = false;           // otherwise at the screen's top-left corner
  int scale = 0;                  // whole multiple of 800 x 600; 0 picks the largest that fits
  std::string soundFont;          // the General MIDI soundfont for the music
  int musicVolume = 100;          // 0..100 of the music's full level
  int effectVolume = 100;         // 0..100 of the effects' full level
  std::string screenshotFolder;   // where F12 puts its pictures
  // Tells the player something on the terminal (a smaller window than asked, a screenshot).
  std::function<void(const std::string&)> tell;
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
  // Switches between full screen and the window (Alt+Enter where the edition allows it).
  void SetFullScreen(bool on);
  bool fullScreen() const { return fullScreen_; }
  // Where the window picture lies on the renderer's output now.
  const Placement& placement() const { return placement_; }
  // The whole multiple the window opened at.
  int scale() const { return scale_; }

 private:
  SdlBackend() = default;
  void Render();
  bool TakeKey(int sym, int mod, bool repeat);
  bool ToGame(int windowX, int windowY, InputEvent& e) const;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  WindowOptions options_;
  Surface window_;
  Placement placement_;
  bool closeRequested_ = false;
  bool fullScreen_ = false;
  int scale_ = 1;
  int screenX_ = 16, screenY_ = 12;
  int captureButtons_ = 0;
};

}  // namespace plat
