// Duels: who meets whom, how a round tilts the balance, the lines the balance calls for, and how
// a duel ends: broken off, the loser killed, or taken and listed among the winner's prisoners.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "campaign/seeded_draws.h"
#include "field/duels.h"
#include "field/field_fixture.h"
#include "field_battle_fixture.h"
#include "state/form1.h"

namespace {

using namespace velmora;
using field_test::FieldBattle;
using namespace velmora::test;

// Officers of slots 5..8: generals 11..14 for the attacker, 21..24 for the defender.
int KouOfficer(int slot) { return 6 + slot; }
int ShuOfficer(int slot) { return 16 + slot; }

// Both armies with their officers, none eager yet; each officer strikes with valour 5 and a
// vigour of 1, so every blow is 6 and the balance moves only as a test sets it.
void SetUpOfficers() {
  SetUpArmies();
  for (int slot = 5; slot <= 8; ++slot) {
    F.ButaiBu[slot][kKou] = i16(KouOfficer(slot));
    F.ButaiBu[slot][kShu] = i16(ShuOfficer(slot));
    for (const int bu : {KouOfficer(slot), ShuOfficer(slot)}) {
      F.BuBuyuu[bu] = 5;
      F.IkkiTairyoku[bu] = 1;
    }
  }
}

// The duel's steps from the challenge until the chart, as the step machine shows them.
std::vector<int> PlayTheDuel() {
  std::vector<int> shown = {F.YasenStep};
  while (F.YasenStep != 190 && shown.size() < 40) {
    DuelStep(F.YasenStep);
    shown.push_back(F.YasenStep);
  }
  return shown;
}

void Challenge(int kouSlot, int shuSlot) {
  F.IkkiYoku[KouOfficer(kouSlot)] = 100;
  F.IkkiYoku[ShuOfficer(shuSlot)] = 100;
  ASSERT_TRUE(DuelBegins());
  F.YasenStep = 151;
}

TEST(DuelBegins, NeedsAnOfficerEagerToFightOnBothSides) {
  struct Case {
    int kouEager[2], shuEager[2];  // slots at 100 (0 none)
    bool begins;
    int slot1, slot2;
  };
  for (const Case c : {Case{{6, 0}, {0, 0}, false, 0, 0}, Case{{0, 0}, {5, 0}, false, 0, 0},
                       Case{{6, 0}, {8, 0}, true, 6, 8}, Case{{8, 6}, {7, 5}, true, 6, 5}}) {
    SetUpOfficers();
    for (int slot = 5; slot <= 8; ++slot) {
      F.IkkiYoku[KouOfficer(slot)] = 99;
      F.IkkiYoku[ShuOfficer(slot)] = 99;
    }
    for (const int s : c.kouEager)
      if (s) F.IkkiYoku[KouOfficer(s)] = 100;
    for (const int s : c.shuEager)
      if (s) F.IkkiYoku[ShuOfficer(s)] = 100;
    EXPECT_EQ(DuelBegins(), c.begins);
    if (!c.begins) continue;
    EXPECT_EQ(F.IkkiKun1, kKou) << "the acting side challenges";
    EXPECT_EQ(F.IkkiIchi1, c.slot1) << "the first eager officer from slot 5 on";
    EXPECT_EQ(F.IkkiKun2, kShu);
    EXPECT_EQ(F.IkkiIchi2, c.slot2);
    EXPECT_EQ(F.IkkiKai, 1);
    EXPECT_EQ(F.IkkiSei, 100);
  }
}

TEST(IkkiShori, ARoundDecidesOnlyOnASwingOf20) {
  struct Case {
    int kouValour, shuValour;
    int result, balance;
  };
  // Blows are valour + 1, the vigour being 1.
  for (const Case c : {Case{24, 5, 2, 81}, Case{25, 5, 1, 80}, Case{5, 24, 2, 119},
                       Case{5, 25, 3, 120}}) {
    SCOPED_TRACE(testing::Message() << c.kouValour << " against " << c.shuValour);
    SetUpOfficers();
    F.BuBuyuu[KouOfficer(5)] = i16(c.kouValour);
    F.BuBuyuu[ShuOfficer(5)] = i16(c.shuValour);
    Challenge(5, 5);
    EXPECT_EQ(IkkiShori(), c.result);
    EXPECT_EQ(F.IkkiSei, c.balance);
    if (c.result == 2) {
      EXPECT_EQ(F.IkkiKai, 2);
    } else {
      const int winner = c.result == 1 ? kKou : kShu;
      EXPECT_EQ(F.IkkiShouKun, winner);
      EXPECT_EQ(F.IkkiHaiKun, kKou + kShu - winner);
    }
  }
}

TEST(DuelStep, TenEvenRoundsBreakOffAndStillCostVigourAndEagerness) {
  SetUpOfficers();
  for (int slot = 5; slot <= 8; ++slot) F.IkkiTairyoku[KouOfficer(slot)] = 7;
  F.IkkiTairyoku[KouOfficer(6)] = F.IkkiTairyoku[ShuOfficer(7)] = 1;
  F.IkkiYoku[KouOfficer(5)] = 60;
  F.IkkiYoku[ShuOfficer(8)] = 40;
  Challenge(6, 7);
  const std::vector<int> expected = {151, 152, 153, 154, 153, 154, 153, 154, 153, 154,
                                     153, 154, 157, 158, 190};
  EXPECT_EQ(PlayTheDuel(), expected);
  EXPECT_EQ(F.IkkiKai, 10);
  EXPECT_EQ(F.IkkiTairyoku[KouOfficer(6)], -1);
  EXPECT_EQ(F.IkkiTairyoku[ShuOfficer(7)], -1);
  EXPECT_EQ(F.IkkiYoku[KouOfficer(6)], 0);
  EXPECT_EQ(F.IkkiYoku[ShuOfficer(7)], 0);
  EXPECT_EQ(F.IkkiYoku[KouOfficer(5)], 30) << "the others keep half their eagerness";
  EXPECT_EQ(F.IkkiYoku[ShuOfficer(8)], 20);
  EXPECT_EQ(F.IkkiTairyoku[KouOfficer(5)], 7) << "and all their vigour";
  EXPECT_EQ(F.ButaiBu[6][kKou], KouOfficer(6));
  EXPECT_EQ(F.ButaiBu[7][kShu], ShuOfficer(7));
  EXPECT_EQ(F.HokakuSuu[kKou] + F.HokakuSuu[kShu], 0);
  EXPECT_EQ(F.Shiki[kKou], 60);
}

TEST(IkkiSerifu, TheLineFollowsTheBalance) {
  const int bands[][2] = {{60, 1},  {83, 1},  {84, 2},  {87, 2},  {88, 3},  {91, 3},
                          {92, 4},  {94, 4},  {95, 5},  {105, 5}, {106, 6}, {108, 6},
                          {109, 7}, {112, 7}, {113, 8}, {116, 8}, {117, 9}, {140, 9}};
  for (const auto& b : bands) {
    F.IkkiSei = u8(b[0]);
    EXPECT_EQ(IkkiSerifu(), b[1]) << "balance " << b[0];
  }
}

TEST(MakeBushoUnmei, AValiantLoserFallsAWeakOrWearyOneIsTaken) {
  struct Case {
    int loserValour, winnerValour, loserVigour;
    int drawn;  // the draw 1..(winner's valour + loser's vigour)
    int fate;
  };
  for (const Case c : {Case{0, 5, 3, 1, 2}, Case{4, 5, 3, 4, 1}, Case{4, 5, 3, 5, 2},
                       Case{9, 5, 3, 8, 1}}) {
    SetUpOfficers();
    F.IkkiShouKun = kKou;
    F.IkkiShouIchi = 5;
    F.IkkiHaiKun = kShu;
    F.IkkiHaiIchi = 6;
    F.BuBuyuu[ShuOfficer(6)] = i16(c.loserValour);
    F.BuBuyuu[KouOfficer(5)] = i16(c.winnerValour);
    F.IkkiTairyoku[ShuOfficer(6)] = i16(c.loserVigour);
    SeedFor({{c.winnerValour + c.loserVigour, Is(c.drawn)}});
    EXPECT_EQ(MakeBushoUnmei(), c.fate) << "valour " << c.loserValour << ", drawn " << c.drawn;
  }
}

TEST(DuelStep, TheLoserFallsHisSlotIsEmptiedAndBothArmiesFeelIt) {
  SetUpOfficers();
  F.BuBuyuu[KouOfficer(5)] = 30;  // a blow of 31 against 6
  F.Shiki[kKou] = 61;
  F.Shiki[kShu] = 61;
  Challenge(5, 8);
  // The two blows, then the fate: the loser's valour 5 in (30 + his vigour 1).
  SeedFor({{1, Any()}, {1, Any()}, {31, AtMost(5)}});
  const std::vector<int> expected = {151, 152, 153, 165, 155, 156, 167, 190};
  EXPECT_EQ(PlayTheDuel(), expected);
  EXPECT_EQ(F.IkkiUnmei, 1);
  EXPECT_EQ(F.ButaiBu[8][kShu], 0);
  EXPECT_EQ(F.HokakuSuu[kKou], 0) << "the fallen are nobody's prisoners";
  EXPECT_EQ(F.KoukaHyouji, 1) << "the attacker won";
  EXPECT_EQ(F.Shiki[kKou], 61 + 19);
  EXPECT_EQ(F.Shiki[kShu], 30) << "half of 61, rounded to even";
  EXPECT_EQ(F.ShikiMeter[kShu], 2) << "the morale level follows";
  EXPECT_EQ(F.IkkiIchi2, 8) << "the duel still names the loser's slot";
}

// In the real game: the defender's officer wins and takes the attacker's. He is listed among
// the defender's prisoners at once, his slot is empty, and he is in no army slot besides.
TEST_F(FieldBattle, ADuellistTakenIsTheWinnersPrisonerAtOnceAndInOnePlaceOnly) {
  Start(true);
  const int kou = F.KouKun, shu = F.ShuKun;
  // The player's small household leaves his officers' slots empty: a general of another lord
  // who is no lord himself rides with him.
  int taken = 0;
  for (int k = 1; k <= kKunLast && taken == 0; ++k) {
    if (k == kou || k == shu) continue;
    for (int p = 1; p <= F.KunBushoSuu[k] && taken == 0; ++p)
      if (F.BuMibun[F.KunBusho[p][k]] != 1) taken = F.KunBusho[p][k];
  }
  ASSERT_NE(taken, 0);
  if (F.ButaiBu[5][kou] == 0) F.ButaiBu[5][kou] = i16(taken);
  taken = F.ButaiBu[5][kou];
  const int victor = F.ButaiBu[6][shu];
  ASSERT_NE(victor, 0);
  // A loser of no valour is always taken; a blow of 41 against 1 decides the first round.
  F.BuBuyuu[taken] = 0;
  F.IkkiTairyoku[taken] = 1;
  F.BuBuyuu[victor] = 40;
  F.IkkiTairyoku[victor] = 1;
  for (int s = 5; s <= 8; ++s) {
    for (const int side : {kou, shu})
      if (const int bu = F.ButaiBu[s][side]) F.IkkiYoku[bu] = 0;
  }
  F.IkkiYoku[taken] = 100;
  F.IkkiYoku[victor] = 100;
  std::vector<int> steps;
  while (F.YasenStep != 190 && steps.size() < 2000 && F.YasenStep != 226) {
    Tick();
    if (F.YasenStep >= 151 && F.YasenStep <= 170) steps.push_back(F.YasenStep);
    // Nobody else grows eager enough in the meantime.
    if (F.YasenStep < 150) {
      for (int s = 5; s <= 8; ++s)
        for (const int side : {kou, shu})
          if (const int bu = F.ButaiBu[s][side]; bu != taken && bu != victor && bu != 0)
            F.IkkiYoku[bu] = 0;
    }
  }
  ASSERT_EQ(F.YasenStep, 190);
  const std::vector<int> expected = {151, 152, 153, 166, 159, 160, 168};
  EXPECT_EQ(steps, expected) << "decided in the first round, whoever challenged";
  EXPECT_EQ(F.HokakuSuu[shu], 1);
  EXPECT_EQ(F.HokakuBu[1][shu], taken);
  EXPECT_EQ(F.ButaiBu[5][kou], 0);
  EXPECT_EQ(F.KoukaHyouji, 12) << "the defender won";
  int places = 0;
  for (int k = 1; k <= kKunLast; ++k) {
    for (int s = 1; s <= 9; ++s) places += F.ButaiBu[s][k] == taken;
    for (int p = 1; p <= F.HokakuSuu[k]; ++p) places += F.HokakuBu[p][k] == taken;
  }
  EXPECT_EQ(places, 1);
}

}  // namespace
