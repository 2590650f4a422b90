// The real window under an X server: it shows the screen picture where it belongs, takes the
// mouse on it, stays alive through a long pause, and does not spin a core while it waits.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <thread>

#include "platform/event_loop.h"
#include "platform/sdl_backend.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Forces scale 1 in a window so the window is 800 by 600 and window pixels match picture pixels
// one to one; full screen keeps the caller's scale. EXPECT rather than ASSERT, because a helper
// that returns a value cannot use ASSERT; each caller asserts on the result instead.
std::unique_ptr<plat::SdlBackend> OpenWindow(plat::WindowOptions options = {}) {
  options.title = "Velmora window test";
  if (!options.fullScreen) options.scale = 1;
  std::string error;
  auto backend = plat::SdlBackend::Create(options, error);
  EXPECT_TRUE(backend) << error;
  return backend;
}

// The 768 by 576 screen sits at 16,12, so in an 800 by 600 window it leaves a 16 pixel black
// border at left and right and 12 at top and bottom. The log keeps ticks and presses in the order
// they arrived, which the pause test checks.
struct Hooks : plat::GameHooks {
  plat::Surface screen{768, 576};
  std::vector<std::string> log;
  std::function<void(int)> onTimer;
  void OnInput(const plat::InputEvent& e) override {
    // The X server may report where the pointer already is; only presses matter here.
    if (e.kind != plat::InputEvent::Kind::MouseDown) return;
    log.push_back("input " + std::to_string(e.x) + "," + std::to_string(e.y));
  }
  void OnTimer(int id) override {
    log.push_back("tick");
    if (onTimer) onTimer(id);
  }
  void OnClose() override {}
  const plat::Surface& Screen() const override { return screen; }
  int ScreenX() const override { return 16; }
  int ScreenY() const override { return 12; }
  int GameModeNow() const override { return 0; }
  int WindowStateNow() const override { return 0; }
};

// Down and up go to the same window point, given in window pixels; the backend takes off the
// screen's offset. Reusing the event after changing its type keeps the button and position for the
// release.
void PushClick(int windowX, int windowY) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = windowX;
  e.button.y = windowY;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

TEST(RealWindow, ShowsTheScreenAtItsPlaceAndTakesTheMouseOnIt) {
  auto backend = OpenWindow();
  ASSERT_TRUE(backend);
  plat::Surface screen(768, 576);
  // x and y in the low bytes make neighbouring pixels differ, so an off-by-one placement shows in
  // the corner checks.
  for (int y = 0; y < 576; ++y)
    for (int x = 0; x < 768; ++x) screen.Set(x, y, plat::Rgb(x & 0xFF, y & 0xFF, 0x80));
  backend->Present(screen, 16, 12);
  plat::Surface shown;
  ASSERT_TRUE(backend->ReadBack(shown));
  ASSERT_EQ(shown.width(), 800);
  ASSERT_EQ(shown.height(), 600);
  // 0,0 and 15,11 are border; 16,12 is the picture's first pixel and 783,587 its last; 799,599 is
  // border again.
  EXPECT_EQ(shown.at(0, 0), 0u);
  EXPECT_EQ(shown.at(15, 11), 0u);
  EXPECT_EQ(shown.at(16, 12), screen.at(0, 0));
  EXPECT_EQ(shown.at(16 + 767, 12 + 575), screen.at(767, 575));
  EXPECT_EQ(shown.at(799, 599), 0u);

  std::deque<plat::InputEvent> queue;
  // Drains the events the new window raised itself, so the next pump holds only the pushed clicks.
  backend->Pump(queue);
  queue.clear();
  PushClick(5, 5);  // on the black border: the game never hears of it
  PushClick(16 + 100, 12 + 50);
  backend->Pump(queue);
  // Both halves of the border click are dropped; the second click comes as a down and an up at
  // 116-16 = 100 and 62-12 = 50.
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue[0].kind, plat::InputEvent::Kind::MouseDown);
  EXPECT_EQ(queue[0].x, 100);
  EXPECT_EQ(queue[0].y, 50);
  EXPECT_EQ(queue[1].kind, plat::InputEvent::Kind::MouseUp);
}

void PushKey(SDL_Keycode sym, Uint16 mod) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

// Where a colour changes along a row or a column of what the renderer shows: the first pixel
// that is more `after` than `before`.
int FirstShownAs(const plat::Surface& shown, bool across, int at, plat::Pixel after) {
  // Across scans row `at` over the width, otherwise column `at` over the height; -1 when the
  // colour never appears.
  const int n = across ? shown.width() : shown.height();
  for (int i = 0; i < n; ++i) {
    const plat::Pixel p = across ? shown.at(i, at) : shown.at(at, i);
    // With blue as `after` the test is blue minus red, else green minus red, so a pixel blended by
    // scaling counts once `after` outweighs red.
    const int towards = after == plat::Rgb(0, 0, 255) ? plat::BlueOf(p) - plat::RedOf(p)
                                                      : plat::GreenOf(p) - plat::RedOf(p);
    if (towards > 0) return i;
  }
  return -1;
}

TEST(RealWindow, FullScreenFillsTheHeightAndClicksLandOnThePixelShownUnderThem) {
  plat::WindowOptions options;
  options.fullScreen = true;
  options.fullScreenToggle = true;
  auto backend = OpenWindow(options);
  ASSERT_TRUE(backend);
  // Red with a blue right part from x 401 and a green lower part from y 333: edges that fall
  // between the screen's pixels at this scale.
  plat::Surface screen(768, 576);
  for (int y = 0; y < 576; ++y)
    for (int x = 0; x < 768; ++x)
      screen.Set(x, y, y >= 333 ? plat::Rgb(0, 255, 0)
                                : x >= 401 ? plat::Rgb(0, 0, 255) : plat::Rgb(255, 0, 0));
  backend->Present(screen, 16, 12);
  plat::Surface shown;
  ASSERT_TRUE(backend->ReadBack(shown));
  const plat::Placement p = backend->placement();
  // More than 600 rows shown means the picture was scaled up; the width must stay at 4:3 of it.
  ASSERT_GT(p.h, 600) << "the picture is not scaled up to the screen";
  EXPECT_EQ(p.h, shown.height());
  EXPECT_EQ(p.w, p.h * 4 / 3);

  std::deque<plat::InputEvent> queue;
  backend->Pump(queue);
  queue.clear();
  // A quarter down lies above the green part, which starts at 333 of 576, and a quarter across
  // lies left of the blue, which starts at 401 of 768, so each scan meets only the one edge.
  const int blueFrom = FirstShownAs(shown, true, p.y + p.h / 4, plat::Rgb(0, 0, 255));
  const int greenFrom = FirstShownAs(shown, false, p.x + p.w / 4, plat::Rgb(0, 255, 0));
  ASSERT_GT(blueFrom, 0);
  ASSERT_GT(greenFrom, 0);
  // One pixel before each edge must map to 400,332 and the edge itself to 401,333. Each click
  // yields a down and an up, so entries 0 and 2 are the presses.
  PushClick(blueFrom - 1, greenFrom - 1);
  PushClick(blueFrom, greenFrom);
  backend->Pump(queue);
  ASSERT_EQ(queue.size(), 4u);
  EXPECT_EQ(queue[0].x, 400);
  EXPECT_EQ(queue[0].y, 332);
  EXPECT_EQ(queue[2].x, 401);
  EXPECT_EQ(queue[2].y, 333);

  // Alt+Enter goes back to the window, which the game never hears of.
  PushKey(SDLK_RETURN, KMOD_LALT);
  // Drops the four mouse events still queued; the pump that follows then handles only the
  // Alt+Enter.
  queue.clear();
  backend->Pump(queue);
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(backend->fullScreen());
  backend->Present(screen, 16, 12);
  ASSERT_TRUE(backend->ReadBack(shown));
  EXPECT_EQ(shown.width(), 800 * backend->scale());
  EXPECT_EQ(shown.at(16, 12), screen.at(0, 0));
}

TEST(RealWindow, AScaleLargerThanTheScreenGivesTheLargestThatFitsAndSaysSo) {
  std::vector<std::string> told;
  plat::WindowOptions options;
  options.title = "Velmora window test";
  options.scale = 3;
  options.tell = [&](const std::string& line) { told.push_back(line); };
  std::string error;
  auto backend = plat::SdlBackend::Create(options, error);
  ASSERT_TRUE(backend) << error;
  SDL_Rect usable;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  // Scale 3 needs 2400 by 1800, so the test only means something on a screen shorter than that.
  ASSERT_LT(usable.h, 1800) << "the X server's screen is large enough for 3x";
  EXPECT_EQ(backend->scale(), plat::LargestFittingScale(usable.w, usable.h));
  plat::Surface shown;
  ASSERT_TRUE(backend->ReadBack(shown));
  EXPECT_EQ(shown.width(), 800 * backend->scale());
  // (The other line it may say is that this test names no soundfont.)
  EXPECT_EQ(std::count_if(told.begin(), told.end(),
                          [](const std::string& line) {
                            // Exactly one line names the refused scale.
                            return line.find("--scale 3") != std::string::npos;
                          }),
            1);
}

// Without fullScreenToggle, Alt+Enter reaches the game as an Enter press and the window stays
// windowed.
TEST(RealWindow, AltEnterIsTheGamesEnterWhereTheWindowMayNotTakeTheScreen) {
  auto backend = OpenWindow();
  ASSERT_TRUE(backend);
  std::deque<plat::InputEvent> queue;
  backend->Pump(queue);
  queue.clear();
  PushKey(SDLK_RETURN, KMOD_LALT);
  backend->Pump(queue);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].key, plat::key::Enter);
  EXPECT_FALSE(backend->fullScreen());
}

// A real window with the game's loop around it.
struct LoopInWindow : ::testing::Test {
  void SetUp() override {
    backend = OpenWindow();
    ASSERT_TRUE(backend);
    // The loop keeps references to the backend, timers and trace; being declared after them, it is
    // destroyed before them.
    eventLoop = std::make_unique<plat::EventLoop>(*backend, timers, trace);
    eventLoop->SetHooks(&hooks);
  }
  std::unique_ptr<plat::SdlBackend> backend;
  plat::Timers timers;
  plat::Trace trace;
  std::unique_ptr<plat::EventLoop> eventLoop;
  Hooks hooks;
};

TEST_F(LoopInWindow, ALongPauseKeepsTheWindowAliveWithoutSpinning) {
  plat::EventLoop& loop = *eventLoop;
  const int timer = timers.Add("T");
  const int stop = timers.Add("stop");

  double cpu = 0, wall = 0;
  // The first tick runs once: the handler stops its own timer, clicks from another thread 300 ms
  // in, pauses 1500 ms, then arms the stop timer. The log should read tick, handler done, input
  // 10,20 (26-16, 32-12), then the stop's tick.
  hooks.onTimer = [&](int id) {
    if (id == stop) {
      loop.Quit();
      return;
    }
    loop.SetTimer(timer, 0);
    std::thread clicker([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      PushClick(16 + 10, 12 + 20);
    });
    const double c0 = CpuSeconds(), w0 = WallSeconds();
    // Picture pixel 1,1 lies at window 17,13, which is checked after the run.
    hooks.screen.Set(1, 1, plat::Rgb(255, 0, 0));  // drawn mid-handler, shown during the pause
    loop.Pause(1500);
    cpu = CpuSeconds() - c0;
    wall = WallSeconds() - w0;
    clicker.join();
    hooks.log.push_back("handler done");
    loop.SetTimer(stop, 200);
  };
  loop.SetTimer(timer, 1);
  loop.Run();

  EXPECT_GE(wall, 1.45);  // the two clocks may differ by a hair
  // Sleeping through the pause keeps CPU well under a third of the wall time; spinning would use
  // about all of it.
  EXPECT_LT(cpu, 0.3 * wall) << "the pause must sleep, not spin";
  ASSERT_GE(hooks.log.size(), 3u);
  EXPECT_EQ(hooks.log[1], "handler done");
  EXPECT_EQ(hooks.log[2], "input 10,20");  // handled after the handler, never inside it
  plat::Surface shown;
  ASSERT_TRUE(backend->ReadBack(shown));
  EXPECT_EQ(shown.at(17, 13), plat::Rgb(255, 0, 0));
}

TEST_F(LoopInWindow, WaitingForThePlayerUsesAlmostNoProcessor) {
  plat::EventLoop& loop = *eventLoop;
  const int stop = timers.Add("stop");
  hooks.onTimer = [&](int) { loop.Quit(); };
  // Nothing happens for 2 seconds but the stop timer, so CPU under a tenth of that time shows the
  // wait blocks.
  loop.SetTimer(stop, 2000);
  const double c0 = CpuSeconds(), w0 = WallSeconds();
  loop.Run();
  const double cpu = CpuSeconds() - c0, wall = WallSeconds() - w0;
  EXPECT_GE(wall, 1.9);
  EXPECT_LT(cpu, 0.1 * wall) << "idle waiting must not spin";
}

}  // namespace
