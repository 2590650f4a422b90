/*
 * Runs the game on an SDL window: Create starts SDL video, rejects the headless drivers unless
 * they were asked for, picks a whole-multiple scale, opens a hidden borderless window with a
 * renderer and a streaming texture, then shows it and opens the audio. Present composes the game
 * screen into the window_ surface, uploads it and calls Render, which sets placement_ and draws
 * the texture there, sometimes through an intermediate step texture. Pump turns SDL events into
 * game events; ToGame maps mouse positions through placement_ and the screen offset that Present
 * stored. The destructor releases audio before the SDL objects and SDL_Quit.
 */
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/screenshots.h"
#include "platform/sdl_audio.h"

namespace plat {

// The step texture is rebuilt only when the sharp-scaling multiple changes; stepScale 0 means none
// has been made yet.
struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* step = nullptr;  // the sharp scaling's whole-multiple picture
  int stepScale = 0;
  std::unique_ptr<AudioDevice> audio;
};

namespace {

// The largest whole multiple that fits the desktop's usable area (the window has no frame), or the
// one asked for when it fits; a larger one than fits would put the window off the screen.
int PickScale(const WindowOptions& options, const SDL_Rect& usable) {
  // The scale falls back to the largest fit in both cases: 0 asks for it outright, and a request
  // larger than fit is told to the player first. With fit 2, a request of 1 gives 1 and a request
  // of 3 gives 2.
  const int fit = LargestFittingScale(usable.w, usable.h);
  if (options.scale <= 0) return fit;
  if (options.scale <= fit) return options.scale;
  if (options.tell)
    options.tell("--scale " + std::to_string(options.scale) + " does not fit the screen's usable " +
                 std::to_string(usable.w) + " x " + std::to_string(usable.h) +
                 " pixels; the window opens at scale " + std::to_string(fit));
  return fit;
}

SDL_Rect UsableArea() {
  SDL_Rect usable{0, 0, kWindowWidth, kWindowHeight};
  // When the usable bounds cannot be read, the whole display bounds are used instead.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  return usable;
}

// The old virtual-key numbers the game compares with.
int VirtualKey(SDL_Keycode k) {
  // Letters map to their capital, so SDLK_c gives 'C'; digits give '0'..'9'; 0 marks a key the
  // game never sees, and Pump drops it.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + int(k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + int(k - SDLK_0);
  switch (k) {
    case SDLK_ESCAPE: return key::Escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return key::Enter;
    case SDLK_SPACE: return key::Space;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    default: return 0;
  }
}

// Extra buttons become None; Pump drops their presses, and their releases never match a captured
// bit.
MouseButton ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
  }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowOptions& options, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drawing nowhere; a game nobody can see is no use to a
  // player, so say so (unless that driver was asked for on purpose).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  // A headless driver is accepted only when SDL_VIDEODRIVER names exactly that driver.
  if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
    SDL_Quit();
    error = "cannot open a window: no display was found";
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<SdlBackend> self(new SdlBackend());
  self->impl_ = std::make_unique<Impl>();
  Impl& d = *self->impl_;

  self->options_ = options;
  // The hint must be set before any texture is created, because a texture takes its scale quality
  // when it is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // whole multiples, nearest neighbour
  const SDL_Rect usable = UsableArea();
  self->scale_ = PickScale(options, usable);
  self->fullScreen_ = options.fullScreen;
  // The window is borderless; edition 3's sits at the top-left corner of the desktop's usable
  // area, edition 4's in the middle of the screen. Full screen covers the whole display.
  SDL_Rect at{options.centred ? int(SDL_WINDOWPOS_CENTERED) : usable.x,
              options.centred ? int(SDL_WINDOWPOS_CENTERED) : usable.y, kWindowWidth * self->scale_,
              kWindowHeight * self->scale_};
  if (options.fullScreen) SDL_GetDisplayBounds(0, &at);
  // The window stays hidden until its texture exists and the first frame has been presented.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d.window = SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags);
  // A renderer that supports target textures comes first, because Render's step path draws into
  // one; without that, Render copies straight to the screen.
  if (d.window) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!d.renderer && d.window) d.renderer = SDL_CreateRenderer(d.window, -1, 0);
  if (d.renderer)
    d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, kWindowWidth, kWindowHeight);
  // Returning here destroys self, whose destructor frees whatever was created and calls SDL_Quit.
  if (!d.texture) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Blending is off, so the copy replaces what is under it.
  SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);
  // window_ must have the texture's size, because Present uploads its rows at kWindowWidth * 4
  // bytes each.
  self->window_.Resize(kWindowWidth, kWindowHeight);
  SDL_ShowWindow(d.window);
  SDL_RaiseWindow(d.window);
  // An empty screen at the default offset gives the window a picture and sets placement_ before
  // the first Pump maps any mouse position.
  self->Present(Surface(), 16, 12);
  d.audio = OpenSdlAudio({options.soundFont, options.musicVolume, options.effectVolume,
                          options.tell});
  return self;
}

SdlBackend::~SdlBackend() {
  if (!impl_) return;
  // The audio device is destroyed before the mixer is closed and before SDL_Quit.
  impl_->audio.reset();
  CloseSdlAudio();
  if (impl_->step) SDL_DestroyTexture(impl_->step);
  if (impl_->texture) SDL_DestroyTexture(impl_->texture);
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

std::uint64_t SdlBackend::Now() { return SDL_GetTicks64(); }

AudioDevice& SdlBackend::Audio() { return *impl_->audio; }

void SdlBackend::Pump(std::deque<InputEvent>& queue) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        // These events redraw the last uploaded texture without asking the game for a new frame.
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Render();
        break;
      case SDL_MOUSEBUTTONDOWN: {
        e.kind = InputEvent::Kind::MouseDown;
        e.button = ButtonOf(ev.button.button);
        const bool onWindow = ToGame(ev.button.x, ev.button.y, e);
        // Only a press on the screen picture reaches the game; the black border takes none.
        if (e.button == MouseButton::None || !onWindow || e.x < 0 || e.y < 0 || e.x >= 768 ||
            e.y >= 576)
          break;
        // Each button owns a bit here. A release is passed on only if its press was, and motion
        // outside the picture still reaches the game while any button is held.
        captureButtons_ |= int(e.button);
        queue.push_back(e);
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        e.kind = InputEvent::Kind::MouseUp;
        e.button = ButtonOf(ev.button.button);
        if (!(captureButtons_ & int(e.button))) break;
        captureButtons_ &= ~int(e.button);
        // A captured release is delivered even off the picture, so its coordinates can be negative
        // or out of range.
        ToGame(ev.button.x, ev.button.y, e);
        queue.push_back(e);
        break;
      }
      case SDL_MOUSEMOTION: {
        e.kind = InputEvent::Kind::MouseMove;
        const bool onWindow = ToGame(ev.motion.x, ev.motion.y, e);
        const bool inside = onWindow && e.x >= 0 && e.y >= 0 && e.x < 768 && e.y < 576;
        if (!inside && !captureButtons_) break;
        // Only left or right is reported during motion, and left wins when both are held.
        if (ev.motion.state & SDL_BUTTON_LMASK) e.button = MouseButton::Left;
        else if (ev.motion.state & SDL_BUTTON_RMASK) e.button = MouseButton::Right;
        // Back-to-back moves collapse into the latest one, so three motion events in one pump
        // queue one MouseMove. A press in between keeps both moves.
        if (!queue.empty() && queue.back().kind == InputEvent::Kind::MouseMove) queue.back() = e;
        else queue.push_back(e);
        break;
      }
      case SDL_KEYDOWN: {
        // Window keys are checked first, so F12 and an accepted Alt+Enter never reach the game;
        // other key repeats pass through.
        if (TakeKey(ev.key.keysym.sym, ev.key.keysym.mod, ev.key.repeat != 0)) break;
        e.kind = InputEvent::Kind::KeyDown;
        e.key = VirtualKey(ev.key.keysym.sym);
        if (e.key == 0) break;
        e.shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
        e.ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
        queue.push_back(e);
        break;
      }
      default:
        break;
    }
  }
}

void SdlBackend::IdleUntil(std::uint64_t deadline) {
  const std::uint64_t now = Now();
  if (deadline <= now) return;
  // The wait is capped at one second and ends early on any event. A deadline 2500 ms away waits at
  // most 1000, and the caller calls again.
  const std::uint64_t wait = std::min<std::uint64_t>(deadline - now, 1000);
  SDL_WaitEventTimeout(nullptr, int(wait));
}

void SdlBackend::PauseSlice(std::uint64_t deadline) {
  const std::uint64_t now = Now();
  if (deadline <= now) return;
  // Short slices keep the space key and the window answering while the game pauses.
  SDL_Delay(Uint32(std::min<std::uint64_t>(deadline - now, 4)));
}

bool SdlBackend::SpaceHeld() {
  // Pumping refreshes the keyboard state array without draining the event queue; without it the
  // state would stay stale during a pause.
  SDL_PumpEvents();
  return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_SPACE] != 0;
}

void SdlBackend::Present(const Surface& screen, int x, int y) {
  // These offsets are what ToGame subtracts from mouse positions.
  screenX_ = x;
  screenY_ = y;
  ComposeWindow(screen, x, y, window_);
  SDL_UpdateTexture(impl_->texture, nullptr, window_.row(0), kWindowWidth * 4);
  Render();
}

}  // namespace plat

namespace plat {

bool SdlBackend::ReadBack(Surface& out) {
  int w = 0, h = 0;
  // Returns false, leaving out partly filled, when the size or the pixels cannot be read.
  if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) != 0) return false;
  out.Resize(w, h);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.row(0),
                           w * 4) != 0)
    return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.row(y)[x] &= 0xFFFFFF;
  out.Touch();
  return true;
}

}  // namespace plat

namespace plat {

void SdlBackend::Render() {
  Impl& d = *impl_;
  int w = 0, h = 0;
  // Nothing is drawn when the output size is unknown, and placement_ keeps its last value.
  if (SDL_GetRendererOutputSize(d.renderer, &w, &h) != 0) return;
  // The window keeps whole multiples; full screen fills the height unless the player chose
  // whole multiples there too.
  placement_ = FullScreenPlacement(w, h, !fullScreen_ || options_.wholeMultiples);
  const SDL_Rect to{placement_.x, placement_.y, placement_.w, placement_.h};
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
  const int k = SharpStepScale(placement_);
  // When the placement is exactly kWindowWidth * k by kWindowHeight * k, one nearest-neighbour
  // copy is already sharp and the step texture is skipped.
  const bool whole = placement_.w == kWindowWidth * k && placement_.h == kWindowHeight * k;
  if (!whole && d.stepScale != k) {
    // Nearest neighbour up to the next whole multiple keeps every pixel square; the smooth step
    // down from there blurs only the seams between them.
    if (d.step) SDL_DestroyTexture(d.step);
    d.step = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kWindowWidth * k, kWindowHeight * k);
    // Only the step texture scales linearly; the main texture keeps the nearest-neighbour hint.
    if (d.step) SDL_SetTextureScaleMode(d.step, SDL_ScaleModeLinear);
    d.stepScale = k;
  }
  // If switching the render target fails, the picture is stretched directly instead.
  if (!whole && d.step && SDL_SetRenderTarget(d.renderer, d.step) == 0) {
    SDL_RenderCopy(d.renderer, d.texture, nullptr, nullptr);
    SDL_SetRenderTarget(d.renderer, nullptr);
    SDL_RenderCopy(d.renderer, d.step, nullptr, &to);
  } else {
    SDL_RenderCopy(d.renderer, d.texture, nullptr, &to);
  }
  SDL_RenderPresent(d.renderer);
}

bool SdlBackend::ToGame(int windowX, int windowY, InputEvent& e) const {
  int px = 0, py = 0;
  const bool inside = ScreenToPicture(placement_, windowX, windowY, px, py);
  // With the picture point (100, 50) and the offset (16, 12), the game sees (84, 38).
  e.x = px - screenX_;
  e.y = py - screenY_;
  return inside;
}

// The keys the window keeps for itself: they never reach the game.
bool SdlBackend::TakeKey(int sym, int mod, bool repeat) {
  if (sym == SDLK_F12) {
    // Repeats are swallowed, so holding F12 saves a single screenshot.
    if (repeat) return true;
    std::string error;
    const std::string path = SaveScreenshot(window_, options_.screenshotFolder, error);
    if (options_.tell)
      options_.tell(path.empty() ? "no screenshot: " + error : "screenshot " + path);
    return true;
  }
  // Without the toggle option, Alt+Enter falls through and reaches the game as Enter.
  if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (mod & KMOD_ALT) &&
      options_.fullScreenToggle) {
    if (!repeat) SetFullScreen(!fullScreen_);
    return true;
  }
  return false;
}

void SdlBackend::SetFullScreen(bool on) {
  SDL_Window* window = impl_->window;
  // An unchanged state returns at once, so the window is not moved or resized again.
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (on) {
    SDL_Rect display;
    // Position and size are set before full screen is entered; if the bounds cannot be read, full
    // screen is still applied.
    if (SDL_GetDisplayBounds(0, &display) == 0) {
      SDL_SetWindowPosition(window, display.x, display.y);
      SDL_SetWindowSize(window, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Full screen is left first, then the window returns to the scale chosen in Create rather than
    // a new fit.
    SDL_SetWindowFullscreen(window, 0);
    const SDL_Rect usable = UsableArea();
    SDL_SetWindowSize(window, kWindowWidth * scale_, kWindowHeight * scale_);
    if (options_.centred)
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    else
      SDL_SetWindowPosition(window, usable.x, usable.y);
  }
  // Redrawing at once updates placement_ for the new output size, so mouse mapping follows the
  // switch.
  Render();
}

}  // namespace plat
