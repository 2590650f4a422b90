// The mode machine, the logo, the pauses and the music of the shell.
#include <gtest/gtest.h>

#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "game_fixture.h"
#include "shell/program.h"
#include "state/scenario_load.h"

namespace {

using velmora::F;
using velmora::U;

struct ShellTest : GameFixture {};

// Mode 48 costs 20 fame with a floor of 0, so fame 50 becomes 30 and fame 12 becomes 0. It also
// clears KunGekibun and passes the turn on to mode 5 with WindowState 4000.
TEST_F(ShellTest, ASchemesOutcomeEndsTheTurnAndAnIgnoredCallToArmsCostsTwentyFame) {
  F.MyKun = 3;
  for (int fame : {50, 12}) {
    F.KunMeisei[3] = std::int16_t(fame);
    F.KunGekibun[3] = 1;
    F.GameMode = 48;
    // Zeroing the interval first lets the check below show that ShoriKaishi itself restarts the
    // strategy timer at 1.
    velmora::SetInterval(velmora::SenryakuTimer, 0);
    velmora::ShoriKaishi();
    EXPECT_EQ(F.KunMeisei[3], std::max(0, fame - 20));
    EXPECT_EQ(F.KunGekibun[3], 0);
    // The turn went on to the next lord either way.
    EXPECT_EQ(F.GameMode, 5);
    EXPECT_EQ(F.WindowState, 4000);
    EXPECT_EQ(timers.interval(velmora::SenryakuTimer), 1);
  }
  F.KunMeisei[3] = 40;
  F.GameMode = 47;  // nothing to pay when he answered the call
  velmora::ShoriKaishi();
  EXPECT_EQ(F.KunMeisei[3], 40);
  EXPECT_EQ(F.GameMode, 5);
}

TEST_F(ShellTest, TheLogoIsShownOnlyOncePerRun) {
  F.GameMode = 1;
  F.BgmOK = true;
  const std::uint64_t t0 = loop.Now();
  velmora::ShoriKaishi();
  const std::uint64_t first = loop.Now() - t0;
  // Matsu(0) advances the loop by 1 ms, and each pause here appears to take one more millisecond
  // than asked. That gives 9 x 101 for the tiles plus 1801 for the final pause.
  EXPECT_EQ(first, 9u * 101u + 1801u);  // nine tiles of 100 ms, then 1800 ms
  EXPECT_TRUE(F.RogoZumi);
  int clicks = 0;
  for (const std::string& line : TraceLines())
    if (line.find("\"ev\":\"sound\"") != std::string::npos) ++clicks;
  // Each of the nine tiles traces exactly one sound event.
  EXPECT_EQ(clicks, 9);

  const std::uint64_t t1 = loop.Now();
  // RogoZumi is now set, so the logo is skipped and no loop time passes. The music timer is still
  // set to 5000.
  velmora::ShoriKaishi();  // back to the title after an ending
  EXPECT_EQ(loop.Now(), t1);
  EXPECT_EQ(timers.interval(velmora::MidiTimer), 5000);
}

TEST_F(ShellTest, TheLogoDrawsItsTilesAndTheVersion) {
  velmora::RogoHyouji();
  const plat::Surface& screen = U.Display[0];
  bool logo = false, version = false;
  // Any non-zero pixel in 320..449 by 224..353 counts as the logo. A white pixel in 432..479 by
  // 374..393 counts as the version text.
  for (int y = 224; y < 354; ++y)
    for (int x = 320; x < 450; ++x) logo = logo || screen.at(x, y) != 0;
  for (int y = 374; y < 394; ++y)
    for (int x = 432; x < 480; ++x) version = version || screen.at(x, y) == 0xFFFFFF;
  EXPECT_TRUE(logo);
  EXPECT_TRUE(version);
}

TEST_F(ShellTest, MessagePausesComeFromTheSpeedsKeptInsideTheirTable) {
  struct Case {
    int naisei, sentou, naiseiWait, sentouWait;
  } cases[] = {{0, 0, 800, 10}, {9, 9, 2600, 160}, {3, 3, 1400, 45},
               {42, 17, 2600, 160},  // a damaged preferences file
               {-3, -1, 800, 10}};
  for (const Case& c : cases) {
    F.NaiseiMsgSpeed = std::int16_t(c.naisei);
    F.SentouMsgSpeed = std::int16_t(c.sentou);
    velmora::WaitTimeSettei();
    EXPECT_EQ(F.NaiseiWait, c.naiseiWait);
    EXPECT_EQ(F.SentouWait, c.sentouWait);
  }
}

TEST_F(ShellTest, TheNextIntervalIsOneOfTenSteps) {
  // Across 200 draws every value is a multiple of 50 between 300 and 750, which allows ten values.
  for (int i = 0; i < 200; ++i) {
    const int interval = velmora::KetteiNextInterval();
    EXPECT_GE(interval, 300);
    EXPECT_LE(interval, 750);
    EXPECT_EQ(interval % 50, 0);
  }
}

TEST_F(ShellTest, TheMusicChangesOnlyWhenAllowedAndLoopsWhenItEnds) {
  velmora::ChangeBgm(1);
  // Until BgmOK is set, ChangeBgm sends nothing. Afterwards it traces stop, close, open of
  // bgm/bg1.mid, then play.
  EXPECT_TRUE(TraceLines().empty()) << "no music before the first processing tick";
  F.BgmOK = true;
  velmora::ChangeBgm(1);
  const std::vector<std::string> lines = TraceLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("stop bgm"), std::string::npos);
  EXPECT_NE(lines[1].find("close bgm"), std::string::npos);
  EXPECT_NE(lines[2].find("bgm/bg1.mid\\\" alias bgm"), std::string::npos);
  EXPECT_NE(lines[3].find("play bgm"), std::string::npos);
  EXPECT_EQ(timers.interval(velmora::MidiTimer), 5000);

  velmora::MidiTimer_Timer();  // still playing: nothing more is sent
  // The timer tick adds exactly one trace line and no further commands while the track is still
  // playing.
  EXPECT_EQ(TraceLines().size(), 5u);
}

TEST_F(ShellTest, SpaceCutsThePauseShort) {
  const std::uint64_t t0 = loop.Now();
  velmora::Matsu(0);
  EXPECT_EQ(loop.Now() - t0, 1u);
  // Once space is held, even a 2000 ms pause returns without advancing the loop.
  backend.SetSpaceHeld(true);
  velmora::Matsu(2000);
  EXPECT_EQ(loop.Now() - t0, 1u);
}

}  // namespace
