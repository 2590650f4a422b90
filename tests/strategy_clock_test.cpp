// The strategy clock through a month: whose turn comes, how the month closes, the tax report of
// March and September, the warning and the end of the time limit, and a lord who fell.
#include <gtest/gtest.h>

#include <string>

#include "engine/machine.h"
#include "map/gold_counter.h"
#include "game_fixture.h"
#include "screens/screen.h"
#include "shell/program.h"
#include "shell/strategy_clock.h"
#include "state/form1.h"

namespace {

using velmora::F;

class StrategyClock : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    F.MyKun = 7;
    F.GameMode = 5;
    F.WindowState = 4000;
  }

  // The clock's fourth tick takes a step.
  void Step() {
    F.SenryakuCount = 3;
    velmora::SenryakuTimer_Timer();
  }
  // The month's order used up: the next step closes it.
  void AtMonthsEnd(int nen, int tsuki) {
    F.Nen = std::uint8_t(nen);
    F.Tsuki = std::uint8_t(tsuki);
    int last = 0;
    for (int i = 1; i <= 15; ++i)
      if (F.TurnJun[i] != 0) last = i;
    F.TurnNo = std::uint8_t(last);
  }
  int Interval(velmora::Timer t) { return timers.interval(t); }
  void Click(int button) {
    F.SelCom = std::uint8_t(button);
    velmora::ClickHandler h = velmora::ClickHandlerFor(F.WindowState + button, F.GameMode);
    ASSERT_NE(h, nullptr) << "button " << button << " in mode " << F.GameMode;
    h();
  }
};

TEST_F(StrategyClock, ARivalsTurnRunsOnTheClockAndTheFallenAreSkipped) {
  F.TurnNo = 0;
  F.TurnJun[1] = 3;
  F.TurnJun[2] = 4;
  F.KunSeizon[4] = 0;  // fell earlier this month
  // Lord 3 rests this turn: his die picks nothing else, and he is too poor to move his capital.
  for (int r = 1; r <= 15; ++r) F.SeikakuSenryaku[r][F.KunSeikaku[3]] = 5;
  F.KunGekibun[3] = 0;
  F.KunKane[3] = 1500;
  for (int tick = 0; tick < 3; ++tick) velmora::SenryakuTimer_Timer();
  EXPECT_EQ(F.TurnNo, 0) << "a step every fourth tick only";
  const int gold = F.KunKane[3];
  Step();
  EXPECT_EQ(F.NowKun, 3);
  EXPECT_EQ(F.GameMode, 5);
  EXPECT_EQ(F.KunKane[3], gold - F.KunNaiseiHi[3]) << "he pays his policies";
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1);
  Step();
  EXPECT_EQ(F.TurnNo, 2);
  EXPECT_EQ(F.SenryakuCount, 10) << "the next tick moves past the fallen lord";
}

TEST_F(StrategyClock, ThePlayersTurnStopsTheClockAndOpensTheCommandPhase) {
  F.BuSingen = {};  // his generals bring no proposal: the command phase opens at once
  F.TurnNo = 0;
  F.TurnJun[1] = 7;
  Step();
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 0);
  EXPECT_EQ(F.GameMode, -10);
  velmora::ShoriKaishi();
  EXPECT_EQ(F.GameMode, 0);
  EXPECT_EQ(F.WindowState, 1000);
}

TEST_F(StrategyClock, MarchBringsTheTaxReportBeforeTheFirstTurn) {
  AtMonthsEnd(1, 2);
  const int gold = F.KunKane[7];
  Step();
  EXPECT_EQ(F.Tsuki, 3);
  EXPECT_EQ(F.GameMode, 800);
  EXPECT_EQ(F.TurnNo, 0);
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 0);
  EXPECT_EQ(F.KunKane[7], gold + F.ZeiHoukoku[0] - F.ZeiHoukoku[1] - F.ZeiHoukoku[2]);
  velmora::ShoriKaishi();
  ASSERT_EQ(F.GameMode, 80);
  ASSERT_EQ(F.WindowState, 1000);
  Click(29);
  EXPECT_EQ(F.GameMode, 5);
  EXPECT_EQ(F.WindowState, 4000);
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1);
  Step();
  EXPECT_EQ(F.TurnNo, 1) << "the month's first turn follows the report";
}

TEST_F(StrategyClock, TheTimeLimitWarnsInItsYearAndEndsTheGameAYearLater) {
  struct Case {
    int scenario, nen;
    int request;  // 0: the month simply goes on
  };
  const Case cases[] = {
      {1, 49, 8500}, {1, 50, 8600}, {1, 48, 0}, {70, 49, 0}, {70, 69, 8500}, {70, 70, 8600},
  };
  for (const Case& c : cases) {
    SetUp();
    F.ShinarioNo = std::uint8_t(c.scenario);
    AtMonthsEnd(c.nen, 12);
    Step();
    EXPECT_EQ(F.Nen, c.nen + 1);
    EXPECT_EQ(F.Tsuki, 1);
    if (c.request == 0) {
      EXPECT_EQ(F.TurnNo, 1) << c.scenario << " " << c.nen;
      continue;
    }
    EXPECT_EQ(F.GameMode, c.request) << c.scenario << " " << c.nen;
    EXPECT_EQ(F.WindowState, 30000);
    EXPECT_EQ(Interval(velmora::SenryakuTimer), 0);
    velmora::ShoriKaishi();
    if (c.request == 8500) {
      ASSERT_EQ(F.GameMode, 85);
      Click(22);
      EXPECT_EQ(F.GameMode, 5) << "the month's turns follow the warning";
      EXPECT_EQ(Interval(velmora::SenryakuTimer), 1);
    } else {
      ASSERT_EQ(F.GameMode, -5);
      // "いいえ" ends the program; the music is closed first.
      Click(20);
      EXPECT_TRUE(loop.quitting());
    }
  }
}

TEST_F(StrategyClock, APlayersGeneralAtHisLimitLeavesAtTheMonthsCloseWithHisFace) {
  AtMonthsEnd(1, 4);
  const int bu = F.KunBusho[2][7];
  F.BuMibun[bu] = 2;  // a 武官 takes a thousand troops with him
  F.BuFumanGen[bu] = 40;
  F.BuFuman[bu] = 40;
  const int attack = F.KunKougekiHei[7];
  ASSERT_GE(attack, 1000);
  Step();
  for (int p = 1; p <= F.KunBushoSuu[7]; ++p) EXPECT_NE(F.KunBusho[p][7], bu);
  EXPECT_EQ(F.BuFuman[bu], 0);
  EXPECT_EQ(F.KunKougekiHei[7], attack - 1000);
  // His scene: the effect of a departure, and the player holds it three seconds.
  bool sound = false, held = false;
  for (const std::string& line : TraceLines()) {
    if (line.find("\"GameMode\":94") == std::string::npos) continue;
    sound = sound || line.find("\"n\":42") != std::string::npos;
    held = held || line.find("\"ms\":3000") != std::string::npos;
  }
  EXPECT_TRUE(sound);
  EXPECT_TRUE(held);
  EXPECT_EQ(F.TurnNo, 1) << "the month's turns follow";
}

TEST_F(StrategyClock, TheGoldCounterTakesWholeStepsWithATickEveryFifty) {
  struct Case {
    int amount, taken, sounds;
  };
  // Below a thousand the counter steps by one, from a thousand by ten, rounding up.
  const Case cases[] = {{0, 0, 0}, {-5, 0, 0}, {999, 999, 19}, {1000, 1000, 2}, {1005, 1010, 2}};
  for (const Case& c : cases) {
    F.KunKane[7] = 5000;
    const std::size_t before = TraceLines().size();
    velmora::KaneMinus(c.amount);
    EXPECT_EQ(velmora::KaneMinusTaken(c.amount), c.taken) << c.amount;
    EXPECT_EQ(F.KunKane[7], 5000 - c.taken) << c.amount;
    const std::vector<std::string> lines = TraceLines();
    int sounds = 0;
    for (std::size_t i = before; i < lines.size(); ++i)
      if (lines[i].find("\"ev\":\"sound\"") != std::string::npos) ++sounds;
    EXPECT_EQ(sounds, c.sounds) << c.amount;
  }
}

}  // namespace
