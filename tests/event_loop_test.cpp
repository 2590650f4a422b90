// The event loop's order on the virtual clock: input before ticks, one pending tick per timer,
// no handler inside another, and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/headless_backend.h"

namespace {

using plat::InputEvent;

// Hooks that log each input and tick with the loop's time, as "input x@ms" or "tick name@ms", and
// then run the optional callback. Depth rises on entry and falls on exit, so a maxDepth above 1
// would show a handler running inside another.
struct Recorder : plat::GameHooks {
  // Must point at the loop before any event arrives, since every log line reads loop->Now(); the
  // fixture's SetUp sets it.
  plat::EventLoop* loop = nullptr;
  std::vector<std::string> log;
  std::function<void(int)> onTimer;
  std::function<void(const InputEvent&)> onInput;
  plat::Surface screen{768, 576};
  int depth = 0, maxDepth = 0;

  void OnInput(const InputEvent& e) override {
    Enter();
    log.push_back("input " + std::to_string(e.x) + "@" + std::to_string(loop->Now()));
    if (onInput) onInput(e);
    --depth;
  }
  void OnTimer(int id) override {
    Enter();
    log.push_back("tick " + loop->timers().name(id) + "@" + std::to_string(loop->Now()));
    if (onTimer) onTimer(id);
    --depth;
  }
  void Enter() { maxDepth = std::max(maxDepth, ++depth); }
  void OnClose() override {}
  const plat::Surface& Screen() const override { return screen; }
  int ScreenX() const override { return 16; }
  int ScreenY() const override { return 12; }
  int GameModeNow() const override { return 0; }
  int WindowStateNow() const override { return 0; }
};

struct LoopFixture : ::testing::Test {
  plat::HeadlessBackend backend;
  plat::Timers timers;
  plat::Trace trace;
  // Members are built in declaration order, so backend, timers and trace exist before the loop
  // that is given them, and timers A and B are added after it.
  plat::EventLoop loop{backend, timers, trace};
  Recorder hooks;
  int a = timers.Add("A");
  int b = timers.Add("B");

  void SetUp() override {
    hooks.loop = &loop;
    loop.SetHooks(&hooks);
  }
  static InputEvent Click(int x) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseDown;
    e.button = plat::MouseButton::Left;
    e.x = x;
    return e;
  }
};

TEST(Timers, IntervalZeroStopsAndSettingRestartsTheCount) {
  plat::Timers t(16);
  const int id = t.Add("T");
  t.Set(id, 100, 0);
  // Set(id, interval, now) makes the timer due at now plus the interval. With a tick of 16, the
  // interval of 1 below is raised to 16, which makes it due at 216.
  EXPECT_EQ(t.NextDue(), 100u);
  t.Set(id, 100, 70);  // setting again restarts the count
  EXPECT_EQ(t.NextDue(), 170u);
  t.Set(id, 1, 200);  // no interval is shorter than one tick
  EXPECT_EQ(t.NextDue(), 216u);
  t.Set(id, 0, 200);
  EXPECT_FALSE(t.NextDue().has_value());
  EXPECT_FALSE(t.TakeDue(100000).has_value());
}

TEST(Timers, ALateTimerTicksOnceNotInABurst) {
  plat::Timers t(16);
  const int id = t.Add("T");
  t.Set(id, 50, 0);
  ASSERT_EQ(t.TakeDue(1000), id);  // twenty intervals late
  EXPECT_FALSE(t.TakeDue(1000).has_value());
  // The next due time counts from the late take, 1000 + 50, not from the missed schedule.
  EXPECT_EQ(t.NextDue(), 1050u);
}

TEST(Timers, TheEarliestDueTicksFirst) {
  plat::Timers t(1);
  const int first = t.Add("first"), second = t.Add("second");
  t.Set(second, 10, 0);
  t.Set(first, 20, 0);
  // Both timers are due at 30, and the one due at 10 comes out first even though it was added
  // second.
  EXPECT_EQ(t.TakeDue(30), second);
  EXPECT_EQ(t.TakeDue(30), first);
}

TEST_F(LoopFixture, InputWaitingIsHandledBeforeADueTick) {
  loop.SetTimer(a, 16);
  backend.IdleUntil(100);
  loop.Post(Click(1));
  loop.Post(Click(2));
  loop.RunFor(0);
  ASSERT_EQ(hooks.log.size(), 3u);
  EXPECT_EQ(hooks.log[0], "input 1@100");
  EXPECT_EQ(hooks.log[1], "input 2@100");
  // A was due at 16, but IdleUntil moved the clock to 100 without running it, so A ticks once
  // there, after the waiting input.
  EXPECT_EQ(hooks.log[2], "tick A@100");
}

TEST_F(LoopFixture, InputDuringAPauseWaitsUntilTheHandlerEnds) {
  loop.SetTimer(a, 16);
  hooks.onTimer = [&](int) {
    loop.SetTimer(a, 0);
    loop.Post(Click(7));  // arrives while the handler pauses
    loop.Pause(500);
    hooks.log.push_back("handler done");
  };
  loop.RunFor(1000);
  ASSERT_EQ(hooks.log.size(), 3u);
  EXPECT_EQ(hooks.log[0], "tick A@16");
  EXPECT_EQ(hooks.log[1], "handler done");
  // The click is held through the pause, which takes 501 ms (16 + 501 = 517), and is dispatched
  // only after the handler has returned.
  EXPECT_EQ(hooks.log[2], "input 7@517");
  EXPECT_EQ(hooks.maxDepth, 1);
}

TEST_F(LoopFixture, PauseTakesMoreThanItsMillisecondsUnlessSpaceIsHeld) {
  const std::uint64_t t0 = loop.Now();
  loop.Pause(0);
  EXPECT_EQ(loop.Now() - t0, 1u);  // Matsu(0): at most one tick of the millisecond clock
  loop.Pause(250);
  // Each pause takes one millisecond more than asked, 1 and then 251, while with space held the
  // 2000 ms pause takes none.
  EXPECT_EQ(loop.Now() - t0, 1u + 251u);
  backend.SetSpaceHeld(true);
  loop.Pause(2000);
  EXPECT_EQ(loop.Now() - t0, 252u);
}

TEST_F(LoopFixture, NoTimerTicksDuringAPause) {
  loop.SetTimer(a, 16);
  loop.SetTimer(b, 16);
  hooks.onTimer = [&](int id) {
    if (id == a) loop.Pause(1000);
  };
  loop.RunFor(1100);
  // A's pause covers the whole second: B ticks only once it is over, once, not 60 times.
  ASSERT_GE(hooks.log.size(), 2u);
  EXPECT_EQ(hooks.log[0], "tick A@16");
  // B was due at 16 and ticks once at 16 + 1001 = 1017.
  EXPECT_EQ(hooks.log[1], "tick B@1017");
  EXPECT_EQ(hooks.maxDepth, 1);
}

TEST_F(LoopFixture, MouseMovesCoalesce) {
  InputEvent move;
  move.kind = InputEvent::Kind::MouseMove;
  for (int x = 1; x <= 5; ++x) {
    move.x = x;
    loop.Post(move);
  }
  loop.Post(Click(9));
  loop.DispatchPendingInput();
  ASSERT_EQ(hooks.log.size(), 2u);
  // The five moves collapse into the last one, x = 5, which is followed by the click; the clock
  // has not moved, hence @0.
  EXPECT_EQ(hooks.log[0], "input 5@0");
}

TEST_F(LoopFixture, RunUntilIdleIgnoresTheExemptTimerAndGivesUpOnABusyGame) {
  loop.SetTimer(a, 5000);  // the music timer keeps running while the game waits
  loop.SetTimer(b, 100);
  int ticks = 0;
  hooks.onTimer = [&](int id) {
    if (id == b && ++ticks == 3) loop.SetTimer(b, 0);
  };
  EXPECT_TRUE(loop.RunUntilIdle(a, 60000));
  EXPECT_EQ(ticks, 3);
  // B ticks at 100, 200 and 300 and is then stopped, leaving only the exempt A, so the run ends at
  // 300, well before A's 5000 ms.
  EXPECT_EQ(loop.Now(), 300u);

  loop.SetTimer(b, 100);
  hooks.onTimer = nullptr;
  // B now never stops, so the 2000 ms limit is reached and the call returns false.
  EXPECT_FALSE(loop.RunUntilIdle(a, 2000));
}

TEST_F(LoopFixture, QuitEndsTheLoopAfterTheRunningHandler) {
  loop.SetTimer(a, 16);
  hooks.onTimer = [&](int) { loop.Quit(); };
  loop.RunFor(10000);
  // Quit from inside the handler lets the handler finish and then ends RunFor's 10000 ms early,
  // after a single tick.
  EXPECT_EQ(hooks.log.size(), 1u);
  EXPECT_TRUE(loop.quitting());
}

}  // namespace
