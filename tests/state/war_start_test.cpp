// The figures of both sides at the start of a war: troops, morale, leadership and meter classes.
#include <gtest/gtest.h>

#include "state/conventions.h"
#include "state/derived.h"

namespace {

using velmora::F;

struct WarStart : ::testing::Test {
  void SetUp() override {
    F = velmora::Form1{};
    F.KouKun = 1;
    F.ShuKun = 2;
    F.SelTo = 5;
    F.KunHonkyo[2] = 4;
    F.KunSeikaku[2] = 1;
    F.SeikakuSentou[1] = 3;
  }
};

TEST_F(WarStart, TheAttackerTakesWhatHeCanPayForButNoMoreThanHeNeeds) {
  struct Case {
    int units, gold, defenderTroops, expected;
  } cases[] = {
      {10, 100000, 4000, 10000},  // can field 10000, needs 12000: all of it
      {10, 100000, 1000, 5000},   // needs only 3000: half of what he could field
      {10, 500, 40000, 5000},     // gold for five units only
      {0, 100000, 4000, 0},
  };
  for (const Case& c : cases) {
    F.JunbiKun = 1;
    F.KunKouManHyouji[1] = c.units / 10;
    F.KunKouSenHyouji[1] = c.units % 10;
    F.KunKane[1] = c.gold;
    F.KunBushoSuu[1] = 1;
    F.KunKougekiHei[2] = c.defenderTroops;
    EXPECT_EQ(velmora::CountShei(), c.expected) << c.units << " units, " << c.gold << " gold";
  }
}

TEST_F(WarStart, TheDefenderSendsAFieldArmyOnlyWhenItMakesSense) {
  F.JunbiKun = 2;
  F.KunKougekiHei[2] = 8000;
  F.KunKouSenHyouji[2] = 8;
  F.KunKunren[2] = 50;
  F.ToshiEnkyori[5][4] = 10;
  F.ShutsuHei[1] = 1000;
  const std::uint64_t before = velmora::Rng().draws();
  EXPECT_EQ(velmora::CountShei(), 8000);
  EXPECT_TRUE(F.ShutsugekiFlg);
  EXPECT_EQ(F.Kahi, 1);
  EXPECT_EQ(velmora::Rng().draws(), before + 1);

  F.ToshiEnkyori[5][4] = 30;  // the city cannot be reached from his capital
  EXPECT_EQ(velmora::CountShei(), 0);
  EXPECT_FALSE(F.ShutsugekiFlg);
  EXPECT_EQ(F.Kahi, 0);
  EXPECT_EQ(velmora::Rng().draws(), before + 2) << "the die is thrown in every case";

  F.SelTo = 4;  // his capital, but no attack troops to send
  F.ToshiEnkyori[4][4] = 0;
  F.KunKouSenHyouji[2] = 0;
  EXPECT_EQ(velmora::CountShei(), 0);
}

TEST_F(WarStart, MoraleComesFromTheLeaderOrIsCarriedIntoASiege) {
  F.ButaiBu[1][1] = 7;
  F.BuShogun[7] = 5;
  velmora::CountShiki(1, 1);
  EXPECT_EQ(F.Shiki[1], 90);
  F.BuMibun[7] = 1;  // a lord leads his army himself
  velmora::CountShiki(1, 1);
  EXPECT_EQ(F.Shiki[1], 100);
  F.SenKeitai = 3;
  F.ShikiHikitsugi = 42;
  velmora::CountShiki(1, 1);
  EXPECT_EQ(F.Shiki[1], 42);
}

TEST_F(WarStart, LeadershipAndValourSumTheirSlots) {
  const int shogun[] = {0, 5, 9, 3, 2};
  for (int s = 1; s <= 8; ++s) F.ButaiBu[s][1] = std::int16_t(10 + s);
  for (int s = 1; s <= 4; ++s) F.BuShogun[10 + s] = std::int16_t(shogun[s]);
  for (int s = 5; s <= 8; ++s) F.BuBuyuu[10 + s] = std::int16_t(s);
  F.ButaiBu[8][1] = 0;  // an empty slot counts nothing
  velmora::CountTandB(1);
  EXPECT_EQ(F.ButaiShogun[1], 2 * 5 + 3 + 2);
  EXPECT_EQ(F.ButaiBuyuu[1], 5 + 6 + 7);
}

TEST_F(WarStart, MeterClassesOfBothSides) {
  const int values[] = {0, 1, 19, 20, 99, 100};
  const int classes[] = {0, 1, 1, 2, 5, 6};
  for (int i = 0; i < 6; ++i) {
    F.Shiki[1] = F.Shiki[2] = std::int16_t(values[i]);
    velmora::HensuuHosei("shiki");
    EXPECT_EQ(F.ShikiMeter[1], classes[i]) << values[i];
    EXPECT_EQ(F.ShikiMeter[2], classes[i]) << values[i];
  }
  F.Hirou[1] = 40;
  velmora::HensuuHosei("fatigue");  // not a selector: nothing changes
  EXPECT_EQ(F.HirouMeter[1], 0);
  velmora::HensuuHosei("hirou");
  EXPECT_EQ(F.HirouMeter[1], 3);
}

}  // namespace
