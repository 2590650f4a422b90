// The field battle's clock: the hour and the day at the end of each slot, the officers' growing
// eagerness for a duel, nightfall and dawn, and the pauses between events.
#include <gtest/gtest.h>

#include <set>

#include "field/clock.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;

constexpr int kKou = 1, kShu = 2;

void Sides() {
  F = Form1{};
  F.KouKun = kKou;
  F.ShuKun = kShu;
  F.KoudouKun = kKou;
  F.SenNichi = 4;
  F.NokoriNichi = 27;
  F.SenTurn = 5;
}

TEST(KoushuKoutai, TheHourAndTheDayFollowTheNewSlot) {
  struct Case {
    int phase;  // the slot that begins
    int jikoku;
    bool newDay;
  };
  const Case cases[] = {
      {150, 6, false},  {200, 12, false}, {250, 12, false}, {300, 18, false},
      {350, 18, false}, {400, 6, true},   {450, 6, false},  {500, 12, false},
      {600, 18, false}, {700, 6, true},   {750, 6, false},  {850, 12, false},
      {900, 18, false}, {950, 18, false}, {1000, 24, false}, {1100, 6, true},
  };
  for (const Case& c : cases) {
    Sides();
    F.YasenPhase = i16(c.phase);
    KoushuKoutai();
    EXPECT_EQ(F.Jikoku, c.jikoku) << c.phase;
    EXPECT_EQ(F.SenNichi, c.newDay ? 5 : 4) << c.phase;
    EXPECT_EQ(F.NokoriNichi, c.newDay ? 26 : 27) << c.phase;
    EXPECT_EQ(F.SenTurn, 6);
  }
}

TEST(KoushuKoutai, TheActingSidesOrderBecomesItsPreviousAndItsOfficersGrowEager) {
  Sides();
  F.YasenPhase = 200;
  F.Meirei[kKou] = 41;
  F.Meirei[kShu] = 61;
  struct Officer {
    int slot, side, vigour, eager;
  };
  const Officer officers[] = {
      {5, kKou, 10, 0},   // grows by 1..(10 + 5 + 3)
      {6, kKou, 10, 95},  // but never past 100
      {7, kKou, 2, 0},    // worn out by duels: no longer eager
      {5, kShu, 10, 0},   // the side that did not act waits for its own slot
  };
  for (const Officer& o : officers) {
    const int bu = 10 * o.slot + o.side;
    F.ButaiBu[o.slot][o.side] = u8(bu);
    F.IkkiTairyoku[bu] = i16(o.vigour);
    F.IkkiYoku[bu] = i16(o.eager);
    F.BuBuyuu[bu] = 5;
    F.BuSekkyoku[bu] = 3;
  }
  KoushuKoutai();
  EXPECT_EQ(F.ZenMeirei[kKou], 41);
  EXPECT_EQ(F.ZenMeirei[kShu], 0);
  EXPECT_GE(F.IkkiYoku[51], 1);
  EXPECT_LE(F.IkkiYoku[51], 18);
  EXPECT_GT(F.IkkiYoku[61], 95);
  EXPECT_LE(F.IkkiYoku[61], 100);
  EXPECT_EQ(F.IkkiYoku[71], 0);
  EXPECT_EQ(F.IkkiYoku[52], 0);
}

TEST(AsaYoruHensuu, NightfallPartsTheArmiesAndDawnDropsTheDaysOrders) {
  Sides();
  F.Hanare = 0;
  for (int s = 1; s <= 5; ++s) {
    F.ButaiBu[s][kKou] = u8(s);
    F.ButaiJoutai[s] = 3;
  }
  AsaYoruHensuu(1);
  EXPECT_EQ(F.Hanare, 10);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(F.ButaiJoutai[s], 1) << "leading slot " << s;
  EXPECT_EQ(F.ButaiJoutai[4], 3) << "only the three leading units";

  struct Case {
    int meirei, junbi, kept;
  };
  for (const Case c : {Case{41, 0, 0}, Case{70, 2, 70}, Case{70, 0, 0}, Case{8, 3, 0}}) {
    F.YasenPhase = 1100;
    F.Meirei[kShu] = i16(c.meirei);
    F.KeiryakuJunbi[kShu] = i16(c.junbi);
    AsaYoruHensuu(0);
    EXPECT_EQ(F.YasenPhase, 100);
    EXPECT_EQ(F.Meirei[kShu], c.kept) << c.meirei << " with " << c.junbi << " turns to go";
    EXPECT_EQ(F.ZenMeirei[kShu], c.kept);
  }
}

}  // namespace
