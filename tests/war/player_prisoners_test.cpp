// The rules under the player's prisoners: the field battle's captures, and the decisions that
// must not lose soldiers or generals to a lord who is gone or has no room.
#include <gtest/gtest.h>

#include <initializer_list>

#include "state/form1.h"
#include "state/lists.h"
#include "war/captures.h"
#include "war/prisoners.h"

namespace {

using namespace velmora;

constexpr int kWinner = 1, kLoser = 2;

// The loser's army: general 10 + s in each of the given slots, an officer with no ratings, whom
// a retreat from the field always leaves behind.
void Army(std::initializer_list<int> slots) {
  F = Form1{};
  F.KouKun = kWinner;
  F.ShuKun = kLoser;
  F.ShouriKun = kWinner;
  F.HaibokuKun = kLoser;
  F.SenKekka = 37;  // the defender left the field: every general with no ratings is caught
  for (int s : slots) {
    F.ButaiBu[s][kLoser] = i16(10 + s);
    F.BuMibun[10 + s] = 2;
  }
}

TEST(FieldCaptures, AllAtOnceOrOneByOneFromTheSlotAfterSingenJun) {
  Army({2, 5, 8});
  F.SingenJun = 2;  // slot 2 was searched already
  EXPECT_TRUE(HokakuIkkatsu());
  EXPECT_EQ(F.SingenJun, 9);
  EXPECT_EQ(F.HokakuSuu[kWinner], 2);
  EXPECT_EQ(F.HokakuBu[1][kWinner], 15);
  EXPECT_EQ(F.HokakuBu[2][kWinner], 18);
  EXPECT_EQ(F.ButaiBu[2][kLoser], 12) << "before SingenJun: left alone";
  EXPECT_EQ(F.ButaiBu[5][kLoser], 0);

  Army({2, 5});
  F.SingenJun = 0;
  ASSERT_TRUE(HokakuBara());
  EXPECT_EQ(F.SingenJun, 2);
  EXPECT_EQ(F.HokakuBu[1][kWinner], 12);
  ASSERT_TRUE(HokakuBara());
  EXPECT_EQ(F.SingenJun, 5);
  EXPECT_EQ(F.HokakuBu[2][kWinner], 15);
  EXPECT_FALSE(HokakuBara());
  EXPECT_EQ(F.SingenJun, 9);

  // A lord in the army is never taken.
  Army({1});
  F.BuMibun[11] = 1;
  EXPECT_FALSE(HokakuIkkatsu());
  EXPECT_EQ(F.ButaiBu[1][kLoser], 11);
}

TEST(FieldCaptures, TheListOfPrisonersHoldsAFallenCapitalsWholeArmy) {
  // A roster of 200, a castle lord and eight slots.
  EXPECT_GE(F.HokakuBu.size(), 210u);
  Army({1});
  F.HokakuSuu[kWinner] = i16(F.HokakuBu.size() - 1);
  EXPECT_FALSE(HokakuIkkatsu()) << "a full list takes nobody";
  EXPECT_EQ(F.ButaiBu[1][kLoser], 11) << "he stays where he was";
}

TEST(CapturedSoldiers, AreNeverLetGoToALordWhoIsGone) {
  struct Case { int code, captor; bool refused; };
  const Case cases[] = {
      {50, kWinner, true}, {50, kLoser, true},   // the player destroyed the other lord
      {40, kWinner, true}, {40, kLoser, true},   // the player was destroyed
      {52, kWinner, false}, {12, kLoser, false},
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.SenKekka = u8(c.code);
    F.HoryoKun = i16(c.captor);
    F.HoryoAiteKun = i16(c.captor == kWinner ? kLoser : kWinner);
    F.KunToshiSuu[kWinner] = F.KunToshiSuu[kLoser] = 1;
    F.HoryoHei[c.captor] = 2000;
    const int other = F.HoryoAiteKun;
    EXPECT_EQ(HoryoHeiShoguu(27), c.refused ? 0 : 39) << c.code << " " << c.captor;
    EXPECT_EQ(F.KunKougekiHei[other], c.refused ? 0 : 2000) << c.code << " " << c.captor;
    EXPECT_EQ(F.HoryoHei[c.captor], c.refused ? 2000 : 0);
  }
}

TEST(CapturedGenerals, OneWhoseLordHasNoRoomStaysAPrisoner) {
  F = Form1{};
  F.HoryoKun = kWinner;
  F.HoryoAiteKun = kLoser;
  F.HokakuSuu[kWinner] = 1;
  F.HokakuBu[1][kWinner] = 30;
  F.HoryoNo = 1;
  F.KunBushoSuu[kLoser] = i16(kKunBushoBound);
  for (int p = 1; p <= kKunBushoBound; ++p) F.KunBusho[p][kLoser] = u8(1 + p % 200);
  EXPECT_EQ(HoryoBushoShoguu(24), 0);
  EXPECT_EQ(F.HokakuBu[1][kWinner], 30);
  EXPECT_EQ(F.KunBushoSuu[kLoser], kKunBushoBound);
}

}  // namespace
