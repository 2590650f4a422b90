// The night on the battle screen: the question that stops the clock, and the night fought with its
// losses applied to both armies and its flags, fatigue meters and fields shown again.
#include <gtest/gtest.h>

#include "battle/battle_screen.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "field/night.h"
#include "field_battle_fixture.h"
#include "screens/field_battle_events.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using velmora::F;
using velmora::U;

struct NightScreen : FieldBattleScreen {
  void SetUp() override {
    FieldBattleScreen::SetUp();
    F.TekiKun = velmora::u8(shu);
    F.YasenPhase = 1050;
    F.Jikoku = 24;
    for (int lord : {kou, shu}) {
      F.Shiki[lord] = 70;
      F.Hirou[lord] = 45;
      F.ButaiShogun[lord] = 8;
    }
    velmora::HensuuHosei("shiki");
    velmora::HensuuHosei("hirou");
    velmora::YasenBase();
    velmora::MasuTensou(2, 1, 0, 0, 48, 36);
    velmora::YasenDisplay();
  }
};

TEST_F(NightScreen, ThePlayersCommanderAsksWithTheClockStopped) {
  F.YasenStep = 1;
  F.KoudouKun = velmora::u8(kou);
  F.KoujouCom = 5;
  velmora::ShowNightStep();
  EXPECT_EQ(F.GameMode, velmora::kRequestNightOrders) << "the night's window comes next";
  EXPECT_EQ(F.KoujouCom, 0) << "no answer yet";
  EXPECT_EQ(F.HanashiteKun, kou);
  EXPECT_EQ(F.SelBu, F.ButaiBu[1][std::size_t(kou)]);
}

TEST_F(NightScreen, TheNightsLossesFallOnBothArmiesAndShowOnTheirPanels) {
  struct Case {
    const char* what;
    velmora::u8 player, enemy;
    int playerTimes, enemyTimes;  // the blow each side takes, in night attacks of the other
  };
  const Case cases[] = {
      {"the player raids a feast", 1, 4, 0, 4},
      {"the enemy raids a rest", 3, 1, 2, 0},
      {"the player runs into a guard", 1, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    F.YoruSakusen[std::size_t(kou)] = c.player;
    F.YoruSakusen[std::size_t(shu)] = c.enemy;
    const int mine = int(F.ShutsuHei[std::size_t(kou)]);
    const int theirs = int(F.ShutsuHei[std::size_t(shu)]);
    const int onMe = velmora::YoruAttack(shu, kou) * c.playerTimes;
    const int onThem = velmora::YoruAttack(kou, shu) * c.enemyTimes;
    U.Display[0].Fill(kMarker);
    F.YasenStep = 20;
    velmora::ShowNightStep();
    EXPECT_EQ(F.ShutsuHei[std::size_t(kou)], mine - onMe);
    EXPECT_EQ(F.ShutsuHei[std::size_t(shu)], theirs - onThem);
    EXPECT_EQ(F.Higai[std::size_t(kou)], 0);
    EXPECT_EQ(F.Higai[std::size_t(shu)], 0);
    // The flags, the fatigue meters and the fields of both sides are shown again.
    for (int x : {40, 584}) {
      EXPECT_TRUE(Changed(U.Display[0], x, 80, 144, 32)) << "flags at " << x;
      EXPECT_TRUE(Changed(U.Display[0], x, 112, 144, 128)) << "field at " << x;
      EXPECT_TRUE(Changed(U.Display[0], x - 8, 280, 160, 32)) << "fatigue at " << x;
    }
    EXPECT_GE(F.YasenInterval, 300) << "the night's pace is the day's";
    EXPECT_LE(F.YasenInterval, 750);
  }
}

}  // namespace
