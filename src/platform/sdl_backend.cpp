#include "platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/sdl_audio.h"

namespace plat {

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::unique_ptr<AudioDevice> audio;
};

namespace {

int PickScale(const WindowOptions& options) {
  if (options.scale > 0) return options.scale;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // Leave room for the desktop's own panels around the window.
  const int fit = std::min(usable.w * 9 / 10 / kWindowWidth, usable.h * 9 / 10 / kWindowHeight);
  return std::clamp(fit, 1, 4);
}

// The old virtual-key numbers the game compares with.
int VirtualKey(SDL_Keycode k) {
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
  if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
    SDL_Quit();
    error = "cannot open a window: no display was found";
    return nullptr;
  }
  std::unique_ptr<SdlBackend> self(new SdlBackend());
  self->impl_ = std::make_unique<Impl>();
  Impl& d = *self->impl_;

  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // whole multiples, nearest neighbour
  const int scale = options.fullScreen ? 1 : PickScale(options);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  flags |= options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
  const int pos = options.centred ? int(SDL_WINDOWPOS_CENTERED) : 0;
  d.window = SDL_CreateWindow(options.title.c_str(), pos, pos, kWindowWidth * scale,
                              kWindowHeight * scale, flags);
  if (d.window) d.renderer = SDL_CreateRenderer(d.window, -1, 0);
  if (d.renderer) {
    SDL_RenderSetLogicalSize(d.renderer, kWindowWidth, kWindowHeight);
    SDL_RenderSetIntegerScale(d.renderer, SDL_TRUE);
    d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888,
                                  SDL_TEXTUREACCESS_STREAMING, kWindowWidth, kWindowHeight);
  }
  if (!d.texture) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);
  self->window_.Resize(kWindowWidth, kWindowHeight);
  SDL_ShowWindow(d.window);
  SDL_RaiseWindow(d.window);
  self->Present(Surface(), 16, 12);
  d.audio = OpenSdlAudio(options.soundFont);
  return self;
}

SdlBackend::~SdlBackend() {
  if (!impl_) return;
  impl_->audio.reset();
  CloseSdlAudio();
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
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
          SDL_RenderClear(impl_->renderer);
          SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
          SDL_RenderPresent(impl_->renderer);
        }
        break;
      case SDL_MOUSEBUTTONDOWN: {
        e.kind = InputEvent::Kind::MouseDown;
        e.button = ButtonOf(ev.button.button);
        e.x = ev.button.x - screenX_;
        e.y = ev.button.y - screenY_;
        // Only a press on the screen picture reaches the game; the black border takes none.
        if (e.button == MouseButton::None || e.x < 0 || e.y < 0 || e.x >= 768 || e.y >= 576) break;
        captureButtons_ |= int(e.button);
        queue.push_back(e);
        break;
      }
      case SDL_MOUSEBUTTONUP: {
        e.kind = InputEvent::Kind::MouseUp;
        e.button = ButtonOf(ev.button.button);
        if (!(captureButtons_ & int(e.button))) break;
        captureButtons_ &= ~int(e.button);
        e.x = ev.button.x - screenX_;
        e.y = ev.button.y - screenY_;
        queue.push_back(e);
        break;
      }
      case SDL_MOUSEMOTION: {
        e.kind = InputEvent::Kind::MouseMove;
        e.x = ev.motion.x - screenX_;
        e.y = ev.motion.y - screenY_;
        const bool inside = e.x >= 0 && e.y >= 0 && e.x < 768 && e.y < 576;
        if (!inside && !captureButtons_) break;
        if (ev.motion.state & SDL_BUTTON_LMASK) e.button = MouseButton::Left;
        else if (ev.motion.state & SDL_BUTTON_RMASK) e.button = MouseButton::Right;
        if (!queue.empty() && queue.back().kind == InputEvent::Kind::MouseMove) queue.back() = e;
        else queue.push_back(e);
        break;
      }
      case SDL_KEYDOWN: {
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
  SDL_PumpEvents();
  return SDL_GetKeyboardState(nullptr)[SDL_SCANCODE_SPACE] != 0;
}

void SdlBackend::Present(const Surface& screen, int x, int y) {
  screenX_ = x;
  screenY_ = y;
  ComposeWindow(screen, x, y, window_);
  SDL_UpdateTexture(impl_->texture, nullptr, window_.row(0), kWindowWidth * 4);
  SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
  SDL_RenderClear(impl_->renderer);
  SDL_RenderCopy(impl_->renderer, impl_->texture, nullptr, nullptr);
  SDL_RenderPresent(impl_->renderer);
}

}  // namespace plat

namespace plat {

bool SdlBackend::ReadBack(Surface& out) {
  int w = 0, h = 0;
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
