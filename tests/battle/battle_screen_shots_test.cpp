// The field battle's screen as the player sees it: built by the scene presenter and revealed, then
// the formation chart of an event sliding in and moving. The pictures are kept beside the built
// game for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/slides.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "field_battle_fixture.h"
#include "screens/scene_presenter.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using velmora::F;
using velmora::U;

TEST_F(FieldBattleScreen, TheBattleScreenIsBuiltRevealedAndShowsTheChartOfAnEvent) {
  F.ButaiJoutai[F.ButaiBu[2][shu]] = 2;  // a confused wing shows its mark
  Mark();
  F.GameMode = velmora::kModeWarResultFirst;
  velmora::Enshutsu();
  EXPECT_TRUE(recorder.screens.empty()) << "built out of sight";
  F.GameMode = velmora::kModeWarResultSecond;
  velmora::Enshutsu();
  const std::vector<std::string> events = Events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "w200");
  EXPECT_EQ(std::count(events.begin(), events.end(), "s17"), 3);
  ASSERT_EQ(U.Display[0].pixels(), U.Display[1].pixels()) << "the whole screen is revealed";
  Keep(U.Display[0], "battle_field_screen");

  // The armies march into the chart from outside it.
  for (int b = 0; b <= 8; ++b) {
    F.JinX[std::size_t(b)][0] = -16;
    F.JinX[std::size_t(b)][1] = 320;
    F.JinY[std::size_t(b)][0] = F.JinY[std::size_t(b)][1] = 72;
  }
  F.SentouWait = 10;
  F.GameMode = velmora::kModeFormationChart;
  velmora::MsgSlide();

  // The attacker charges the engaged defender and breaks into his formation.
  F.YasenStep = 29;
  F.KoudouKun = velmora::u8(kou);
  F.AiteKun = velmora::u8(shu);
  F.Hanare = 0;
  F.Meirei[kou] = 42;
  F.Meirei[shu] = 61;
  F.KoukaHyouji = 1;
  F.Jin[shu] = 3;
  F.SishaSuu[0] = 450;
  F.SishaSuu[1] = 1320;
  Mark();
  velmora::MsgSlide();
  // Five steps of the slide, then the chart's seventeen frames.
  const std::vector<std::string> chart = Events();
  EXPECT_EQ(std::count(chart.begin(), chart.end(), "w20"), 17);
  ASSERT_GE(recorder.screens.size(), 17u);
  Keep(recorder.screens[recorder.screens.size() - 10], "battle_chart_moving");
  Keep(U.Display[0], "battle_chart_settled");
  EXPECT_EQ(F.JinkeiNo[0], 2);
  EXPECT_EQ(F.JinkeiNo[1], 12);

  // Nightfall: the panels turn to the night's colours, the clock is gone and the chart stays.
  F.YasenPhase = 1000;
  Mark();
  velmora::AsaYoruKirikaeEnsyutu();
  velmora::YasenDisplay();
  velmora::MasuTensou(1, 0, 0, 0, 48, 36);
  EXPECT_EQ(Events(), std::vector<std::string>{"s23"});
  Keep(U.Display[0], "battle_field_night");
}

}  // namespace
