// The player's own army: the kind of war and the arrival by the two sides' days of march, the
// troops and arrows bought in the sortie window and given back, and the candidates of a slot.
#include <gtest/gtest.h>

#include "state/conventions.h"
#include "state/form1.h"
#include "war/player_army.h"
#include "war/raise_army.h"

namespace {

using namespace velmora;

TEST(KetteiSenjouAndReadyWar, TheKindOfWarAndTheArrivalByTheDaysOfMarch) {
  struct Case {
    int attacker, defender;
    bool sortie;
    int keitai, nichi, nokori;
    bool joined;  // the defender's field army is at the city when the attacker arrives
  };
  const Case cases[] = {
      {0, 10, true, 1, 1, 30, false},    // the attacker besieges before the field army comes
      {10, 10, true, 2, 11, 20, true},   // both there by day 11: a field battle at once
      {10, 20, true, 1, 11, 20, false},  // the field army still marching on day 11
      {10, 20, false, 3, 11, 20, false}, // no sortie: a siege, with nothing to wait for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attacker << "/" << c.defender << " sortie " << c.sortie);
    F = Form1{};
    F.KouKun = 2;
    F.ShuKun = 1;
    F.SenKyori[2] = i16(c.attacker);
    F.SenKyori[1] = i16(c.defender);
    F.ShutsugekiFlg = c.sortie;
    F.ShutsuHei[1] = 3000;   // the garrison
    F.GoryuuHei[1] = 8000;   // the field army on its way
    KetteiSenjou();
    ReadyWar();
    EXPECT_EQ(F.SenKeitai, c.keitai);
    EXPECT_EQ(F.SenNichi, c.nichi);
    EXPECT_EQ(F.NokoriNichi, c.nokori);
    EXPECT_EQ(F.GoryuuFlg, c.joined || !c.sortie) << "no field army means none to wait for";
    EXPECT_EQ(F.ShutsuHei[1], c.joined ? 8000 : 3000);
    EXPECT_EQ(F.RoujouHei[1], c.joined ? 3000 : 0);
    EXPECT_EQ(F.GoryuuHei[1], c.joined ? 0 : 8000);
  }
}

// Lord 3 attacks with 5000 attack troops and 2000 gold, of which his policies want 500.
void Attacker() {
  F = Form1{};
  F.MyKun = 3;
  F.KouKun = 3;
  F.ShuKun = 4;
  F.JunbiKun = 3;
  F.KunKougekiHei[3] = 5000;
  F.KunKane[3] = 2000;
  F.KunNaiseiHi[3] = 500;
  F.KunBu[3] = 10;
  F.KunBushoSuu[3] = 3;
  F.KunBusho[1][3] = 10;
  F.KunBusho[2][3] = 11;
  F.KunBusho[3][3] = 12;
  F.BuMibun[10] = 1;
  F.BuMibun[11] = 4;
  F.BuMibun[12] = 4;
  F.BuShogun[11] = 3;
  F.BuShogun[12] = 5;
  F.BuShogun[10] = 1;
  for (int bu : {10, 11, 12}) F.BuKyuyou[bu] = 6;
  F.KunSeizon[3] = 1;
  F.KunToshiSuu[3] = 1;
}

TEST(SortieWindow, TroopsAndArrowsCostGoldAboveTheReserveAndComeBackWhole) {
  Attacker();
  EXPECT_TRUE(HeisiZougen(60));  // ten steps asked: 1000 gold above the reserve buys 10...
  EXPECT_EQ(F.ShutsuHei[3], 5000) << "...but only 5000 troops are there";
  EXPECT_EQ(F.KunKougekiHei[3], 0);
  EXPECT_EQ(F.KunKane[3], 1500);
  EXPECT_FALSE(HeisiZougen(61)) << "nothing left to move";
  EXPECT_TRUE(HeisiZougen(63));
  EXPECT_EQ(F.ShutsuHei[3], 4000);
  EXPECT_EQ(F.KunKane[3], 1600);
  EXPECT_TRUE(YumiyaZougen(64));
  EXPECT_EQ(F.Yumiya[3], 10);
  EXPECT_EQ(F.KunKane[3], 1500);
  F.Yumiya[3] = 98;
  EXPECT_TRUE(YumiyaZougen(64));
  EXPECT_EQ(F.Yumiya[3], 99) << "arrows stop at 99";
  EXPECT_EQ(F.KunKane[3], 1490);
  EXPECT_FALSE(YumiyaZougen(65));
  F.KunKane[3] = 505;
  F.Yumiya[3] = 0;
  EXPECT_FALSE(YumiyaZougen(65)) << "an arrow would cut into the policies' cost";

  // Backing out gives back exactly what was paid.
  Attacker();
  HeisiZougen(60);
  YumiyaZougen(64);
  F.ButaiBu[1][3] = 12;
  F.KunBushoSuu[3] = 2;
  F.KunBusho[3][3] = 0;
  ShutsujinCansel(-1, -1);
  EXPECT_EQ(F.KunKougekiHei[3], 5000);
  EXPECT_EQ(F.KunKane[3], 2000);
  EXPECT_EQ(F.ShutsuHei[3], 0);
  EXPECT_EQ(F.Yumiya[3], 0);
  EXPECT_EQ(F.ButaiBu[1][3], 0);
  EXPECT_EQ(F.KunBushoSuu[3], 3) << "the general is back on the roster";
  EXPECT_EQ(F.KunBusho[1][3], 10) << "the lord stays first";
}

TEST(SortieWindow, ADefenderPaysNothingForHisTroops) {
  Attacker();
  F.KouKun = 4;
  F.ShuKun = 3;
  F.KunKane[3] = 0;
  EXPECT_TRUE(HeisiZougen(61));
  EXPECT_EQ(F.ShutsuHei[3], 1000);
  EXPECT_EQ(F.KunKane[3], 0);
}

TEST(SortieWindow, TheLordIsOfferedFirstAndAChosenGeneralLeavesTheRoster) {
  Attacker();
  ChooseSortieSlot(68);
  ASSERT_EQ(F.GaitouSuu, 3);
  EXPECT_EQ(F.GaitouBu[1], 10) << "the lord first, whatever his generalship";
  EXPECT_EQ(F.GaitouBu[2], 12);
  EXPECT_EQ(F.GaitouBu[3], 11);
  EXPECT_TRUE(PutCandidateInSlot(2));
  EXPECT_EQ(F.ButaiBu[1][3], 12);
  EXPECT_EQ(F.KunBushoSuu[3], 2);
  EXPECT_FALSE(F.WarikomiFlg);
  EXPECT_FALSE(PutCandidateInSlot(1)) << "no slot is chosen any more";

  // A general still resting cannot march; pressing the filled slot gives its general back.
  F.BuKyuyou[11] = 5;
  EXPECT_TRUE(ChooseSortieSlot(68));
  EXPECT_EQ(F.ButaiBu[1][3], 0);
  EXPECT_EQ(F.KunBushoSuu[3], 3);
  EXPECT_EQ(F.GaitouSuu, 2);
  EXPECT_FALSE(PutCandidateInSlot(3)) << "a row below the last candidate fills nothing";
  EXPECT_TRUE(F.WarikomiFlg);
}

TEST(KetteiMyButai, TheAttackedCityKeepsItsShareOfTheDefenceTroops) {
  Attacker();
  F.KouKun = 4;
  F.ShuKun = 3;
  F.KunToshiSuu[3] = 3;
  F.KunShubiHei[3] = 9000;
  F.ShutsuHei[3] = 4000;
  F.KunKougekiHei[3] = 1000;
  F.ButaiBu[1][3] = 11;
  F.ButaiBu[3][3] = 12;
  KetteiMyButai();
  EXPECT_EQ(F.GoryuuHei[3], 4000);
  EXPECT_EQ(F.RoujouHei[3], 3000);
  EXPECT_EQ(F.ShutsuHei[3], 3000);
  EXPECT_EQ(F.KunShubiHei[3], 6000);
  EXPECT_EQ(F.SenHeiKei[3], 7000);
  EXPECT_EQ(F.ButaiSuu[3], 2);
  F.SenKeitai = 3;
  GamenHeiSettei(3);
  EXPECT_EQ(F.GamenHei[3], 1000) << "a garrison under siege shows at most 1000";
  F.SenKeitai = 2;
  GamenHeiSettei(3);
  EXPECT_EQ(F.GamenHei[3], 3000);
}

}  // namespace
