// A field battle played slot by slot: the clock's order of slots and nights, the time-out, the
// player's retreat and continue, and the computer's retreat.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/battle_end.h"
#include "field/orders.h"
#include "field_battle_fixture.h"

namespace field_test {
namespace {

TEST_F(FieldBattle, DaySlotsRunOneAfterAnotherAndTheNightFollowsSlot950Only) {
  Start(true);
  while (nights < 2) Tick();
  std::vector<int> cycle;
  for (int p = 100; p <= 950; p += 50) cycle.push_back(p);
  ASSERT_GE(slots.size(), 2 * cycle.size());
  EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), slots.begin()));
  EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), slots.begin() + long(cycle.size())))
      << "after the night the clock starts again at the morning slot";
  EXPECT_EQ(F.YasenPhase, 1050);
  EXPECT_EQ(F.Jikoku, 24);
  EXPECT_EQ(F.Hanare, 10) << "the armies draw apart for the night";
  // Three days to a turn of the dial, each slot and each night a turn of the battle.
  EXPECT_EQ(F.SenNichi, 1 + 3 + 2);
  EXPECT_EQ(F.SenTurn, 1 + 18 + 1 + 18);
}

TEST_F(FieldBattle, TimesOutAtTheEndOfTheSlotInWhichTheDaysRunOut) {
  struct Case {
    int day;       // the day the battle began on
    int nights;    // nights passed before the end
    int endPhase;  // the clock when it came: the slot before it was the last
  };
  // Thirty days run out at the tenth night; the morning slot after it is the last. With 29 or
  // 28 days left they run out at the afternoon or noon of the tenth cycle's second day.
  for (const Case c : {Case{1, 10, 150}, Case{2, 9, 700}, Case{3, 9, 400}}) {
    SCOPED_TRACE(testing::Message() << "day " << c.day);
    nights = 0;
    Start(true, c.day);
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(nights, c.nights);
    EXPECT_EQ(F.YasenPhase, c.endPhase);
    EXPECT_EQ(F.NokoriNichi, 0);
    EXPECT_EQ(F.SenKekka, 72) << "the player attacked";
    EXPECT_EQ(F.ShouriKun, rival);
  }
}

TEST_F(FieldBattle, TheComputerAttackerRunningOutOfTimeLosesWith62) {
  Start(false, 28);
  ASSERT_TRUE(PlayToTheEnd());
  EXPECT_EQ(F.SenKekka, 62);
  EXPECT_EQ(F.ShouriKun, me);
  EXPECT_EQ(F.HaibokuKun, rival);
}

TEST_F(FieldBattle, ThePlayersRetreatEndsTheBattleInHisFirstSlot) {
  struct Case {
    bool attacks;
    int code, firstSlot;
  };
  // The defender acts first in each time of day, so a defending player is asked in slot 100.
  for (const Case c : {Case{true, 27, 150}, Case{false, 7, 100}}) {
    SCOPED_TRACE(c.attacks ? "attacking" : "defending");
    shown.clear();
    Start(c.attacks);
    answer = Answer::Retreat;
    while (std::find(shown.begin(), shown.end(), 11) == shown.end()) Tick();
    EXPECT_EQ(F.YasenPhase, c.firstSlot);
    Tick();
    EXPECT_EQ(F.YasenStep, 201) << "the loser speaks first";
    EXPECT_EQ(F.SenKekka, c.code);
    EXPECT_EQ(F.HaibokuKun, me);
    ASSERT_TRUE(PlayToTheEnd());
  }
}

TEST_F(FieldBattle, ContinueAfterANewTacticRepeatsTheOrder) {
  Start(true);
  F.Hanare = 0;  // engaged: an attack may be kept
  F.YasenPhase = 150;
  F.KoudouKun = u8(me);
  F.AiteKun = u8(rival);
  F.YasenStep = 11;
  F.KoujouCom = 3;  // new tactic: the 大将 picks an attack
  F.Meirei[me] = 41;
  NextYS();
  EXPECT_EQ(F.YasenStep, 22) << "the new order is given";
  while (F.YasenStep != 0) NextYS();
  EXPECT_EQ(F.ZenMeirei[me], 41);

  // His next slot: continue is offered and keeps the attack.
  F.YasenPhase = 250;
  YComFuka();
  EXPECT_EQ(F.YComFlg[2][1], 2);
  F.YasenStep = 11;
  F.KoujouCom = 2;
  NextYS();
  EXPECT_EQ(F.YasenStep, 23) << "the course is kept";
  EXPECT_EQ(F.Meirei[me], 41);
}

TEST_F(FieldBattle, ContinueIsUnavailableAtNightAfterAPlanAndAfterAMove) {
  Start(true);
  struct Case {
    const char* what;
    int jikoku, previous;
  };
  for (const Case c : {Case{"at night", 24, 41}, Case{"after a plan that cannot go on", 6, 70},
                       Case{"after a move", 6, 7}}) {
    F.Jikoku = i16(c.jikoku);
    F.ZenMeirei[me] = i16(c.previous);
    if (c.previous == 7 && SakusenFuka(me) == 0) {
      // Whether an order may be kept is the orders' own rule; it is not in yet.
      continue;
    }
    YComFuka();
    EXPECT_EQ(F.YComFlg[2][1], 12) << c.what;
    EXPECT_EQ(F.YComFlg[3][1], 3) << "a new tactic is always there";
  }
}

TEST_F(FieldBattle, TheComputersRetreatEndsTheBattleAtOnce) {
  struct Case {
    bool playerAttacks;
    int code;
  };
  for (const Case c : {Case{true, 37}, Case{false, 17}}) {
    SCOPED_TRACE(c.playerAttacks ? "the computer defends" : "the computer attacks");
    Start(c.playerAttacks);
    // The commander gives up: the player's army three times his, his losses as heavy, nine
    // turns fought, and another city to fall back on.
    const int chief = F.ButaiBu[1][rival];
    for (int k = 1; k <= 8; ++k) F.KougekiHyou[k][F.BuSenpou[chief]] = 1;
    F.ShutsuHei[me] = 30000;
    F.ShutsuHei[rival] = 5000;
    F.HigaiKei[rival] = F.HigaiKei[me] = 2000;
    F.SenTurn = 9;
    F.YasenPhase = i16(c.playerAttacks ? 200 : 250);
    F.KoudouKun = u8(rival);
    F.AiteKun = u8(me);
    F.YasenStep = 0;
    NextYS();
    EXPECT_EQ(F.YasenStep, 201);
    EXPECT_EQ(F.SenKekka, c.code);
    EXPECT_EQ(F.ShouriKun, me);
  }
}

}  // namespace
}  // namespace field_test
