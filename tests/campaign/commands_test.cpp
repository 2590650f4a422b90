// The rules the main commands call: alliances, schemes, the search for talent, the capital
// move and the cities a choice crosses out. Three lords: the player (1) with cities 1 and 2,
// lord 2 with city 3, lord 3 with city 4.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "campaign/alliances.h"
#include "campaign/capital.h"
#include "campaign/city_choice.h"
#include "campaign/personnel.h"
#include "campaign/schemes.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using namespace velmora;

// Builds three living lords with four generals each, numbered 1 to 4, 5 to 8 and 9 to 12, the
// first of each being the lord himself, and four cities split between them with a capital each.
// The alliance, scheme, search, capital and city-choice rules are then called directly and checked
// through the fields of F they change. Tests that loop over cases call SetUp again so each case
// starts from this state. The generator is reseeded to 11 each time, so the random draws repeat
// from run to run.
struct Commands : ::testing::Test {
  void SetUp() override {
    F = Form1{};
    // A fixed seed makes each random outcome and count below reproducible.
    Rng().Seed(11);
    F.MyKun = 1;
    F.NowKun = 1;
    F.TurnSuu = 3;
    int b = 0;
    for (int k = 1; k <= 3; ++k) {
      F.KunSeizon[k] = 1;
      F.KunBushoSuu[k] = 4;
      // Lord k's generals become 4k-3 to 4k, so lord 1 owns generals 1 to 4.
      for (int i = 1; i <= 4; ++i) F.KunBusho[i][k] = u8(++b);
      F.KunBu[k] = F.KunBusho[1][k];
    }
    // Index 0 is unused; cities 1 and 2 go to lord 1, city 3 to lord 2, city 4 to lord 3.
    const int owners[] = {0, 1, 1, 2, 3};
    for (int c = 1; c <= 4; ++c) F.ToshiKun[c] = u8(owners[c]);
    F.KunToshiSuu[1] = 2;
    F.KunToshiSuu[2] = F.KunToshiSuu[3] = 1;
    F.KunHonkyo[1] = 1;
    F.KunHonkyo[2] = 3;
    F.KunHonkyo[3] = 4;
  }
};

// Teiketsu sets both directions and a duration of 12; Kaishou clears both directions and the
// duration whichever order the lords are given in; a lord paired with himself gets nothing.
TEST_F(Commands, AnAllianceIsMadeAndEndedOnBothSidesAndNeverWithOneself) {
  Teiketsu(1, 2);
  EXPECT_EQ(F.Doumei[1][2] + F.Doumei[2][1], 2);
  EXPECT_EQ(F.DoumeiKikan[2][1], 12);
  Kaishou(2, 1);
  EXPECT_EQ(F.Doumei[1][2] + F.Doumei[2][1] + F.DoumeiKikan[1][2], 0);
  Teiketsu(3, 3);
  EXPECT_EQ(F.Doumei[3][3], 0);
}

TEST_F(Commands, AnAllianceBoughtMovesTheGiftWithTheAllianceOnly) {
  F.KunKane[1] = 1000;
  F.KunKane[2] = 50;
  // The 300 leaves lord 1 and reaches lord 2: 1000 becomes 700 and 50 becomes 350.
  DoumeiSeiritsu(1, 2, 300);
  EXPECT_EQ(F.Doumei[1][2] + F.Doumei[2][1], 2);
  EXPECT_EQ(F.KunKane[1], 700);
  EXPECT_EQ(F.KunKane[2], 350);
  // No alliance with oneself, so no gift either.
  DoumeiSeiritsu(3, 3, 300);
  EXPECT_EQ(F.Doumei[3][3], 0);
  EXPECT_EQ(F.KunKane[3], 0);
  // A fortune at the top of its field takes the gift without wrapping round to a debt.
  F.KunKane[2] = std::numeric_limits<i32>::max();
  // Lord 3 starts at 0 and ends at -300, so the payer may go into debt while the receiver stays at
  // the maximum.
  DoumeiSeiritsu(3, 2, 300);
  EXPECT_EQ(F.KunKane[2], std::numeric_limits<i32>::max());
  EXPECT_EQ(F.KunKane[3], -300);
}

TEST_F(Commands, NegotiationsHangOnVirtueAndStrength) {
  struct Case {
    const char* what;
    int virtue, heiryoku1, heiryoku2, target2;
    int accepted;  // out of 40 tries
  } cases[] = {
      {"three lords left, his target is ours", 10, 100, 100, 1, 0},
      {"virtue 10, a partner not far stronger", 10, 100, 300, 0, 40},
      {"virtue 0, a partner far stronger", 0, 100, 301, 0, 0},
      {"virtue 10, a partner far stronger", 10, 100, 301, 0, 40},
  };
  for (const Case& c : cases) {
    // Resetting between cases restores gold, lists and the seed, so every case sees the same
    // draws.
    SetUp();
    F.SelKun = 2;
    F.BuJintoku[F.KunBu[1]] = i16(c.virtue);
    F.KunHeiryoku[1] = c.heiryoku1;
    F.KunHeiryoku[2] = c.heiryoku2;
    F.KunMokuhyou[2] = u8(c.target2);
    int accepted = 0;
    // Each case gives 0 or 40 acceptances, so these inputs settle the answer without chance: 300
    // against 100 is accepted at virtue 10, 301 only at virtue 10, and lord 2 aiming at lord 1
    // refuses even at equal strength.
    for (int i = 0; i < 40; ++i) accepted += DoumeiKoushou() == kModeAllianceAccepted;
    EXPECT_EQ(accepted, c.accepted) << c.what;
  }
}

TEST_F(Commands, VolunteersAreOneToThreeOfHisGeneralsNeverHimself) {
  std::set<int> counts;
  for (int i = 0; i < 60; ++i) {
    // Over 60 calls the volunteers come only from generals 2 to 4, never repeat, never fill the
    // fourth slot, and number 1, 2 and 3 at least once each.
    Kousakusha();
    int n = 0;
    std::set<int> seen;
    for (int v = 1; v <= 4; ++v) {
      const int b = F.Kousakusha[v];
      if (b == 0) continue;
      ++n;
      EXPECT_GE(b, 2);
      EXPECT_LE(b, 4);
      EXPECT_TRUE(seen.insert(b).second);
    }
    EXPECT_EQ(F.Kousakusha[4], 0);
    counts.insert(n);
  }
  EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
  // With only the lord himself left, the first slot stays 0.
  F.KunBushoSuu[1] = 1;
  Kousakusha();
  EXPECT_EQ(F.Kousakusha[1], 0) << "a lord alone has nobody to send";
}

TEST_F(Commands, ASchemesOutcomeHangsOnSkillAndRank) {
  struct Case {
    int skill, mibun, outcome;
  } cases[] = {{10, 2, kModeSchemeRaid},       {10, 4, kModeSchemeRaid}, {10, 3, kModeSchemeWallDamage},
               {10, 5, kModeSchemeWallDamage}, {0, 2, kModeSchemeFailed}};
  for (const Case& c : cases) {
    F.Kousakusha[1] = 2;
    F.KousakushaNo = 1;
    F.BuKousaku[2] = u8(c.skill);
    F.BuMibun[2] = c.mibun;
    // Twenty equal results per case show that skill and rank alone fix the outcome: skill 10 with
    // rank 2 or 4 raids, with 3 or 5 damages walls, and skill 0 fails.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(KousakuSeihi(), c.outcome) << c.skill << " " << c.mibun;
  }
}

TEST_F(Commands, SchemesNeverTakeTroopsOrWallsPastTheirFloor) {
  F.SelKun = 2;
  F.SelTo = 3;
  F.KunShubiHei[2] = 500;
  F.KunKunrenHei[2] = 300;
  F.KunKunren[2] = 60;  // a tenth of training x 10 is 600 trained troops
  // The raid against lord 2's 500 troops and 300 trained troops floors both at 0.
  KousakuShuugekiJikkou();
  EXPECT_EQ(F.KunShubiHei[2], 0);
  EXPECT_EQ(F.KunKunrenHei[2], 0);
  // 5997 trained of 6000 is 99 %: the raid takes 990 trained troops with 1000 troops.
  F.KunKougekiHei[2] = 4000;
  F.KunShubiHei[2] = 2000;
  F.KunKunrenHei[2] = 5997;
  F.KunKunren[2] = 99;
  KousakuShuugekiJikkou();
  EXPECT_EQ(F.KunKunrenHei[2], 5000) << "never more trained troops than troops";

  struct Case {
    int walls, lowest, highest;
  } cases[] = {{8, 8, 8}, {45, 10, 15}, {100, 50, 70}};
  for (const Case& c : cases) {
    for (int i = 0; i < 30; ++i) {
      // The walls are reset before every draw: 8 stays at 8, 45 falls to 10 to 15, and 100 to 50
      // to 70.
      F.ToshiJouheki[3] = i16(c.walls);
      KousakuJouhekiJikkou();
      EXPECT_GE(F.ToshiJouheki[3], c.lowest) << c.walls;
      EXPECT_LE(F.ToshiJouheki[3], c.highest) << c.walls;
    }
  }
}

TEST_F(Commands, ASearchFindsOnlyWhereFreeGeneralsAre) {
  // With no free generals anywhere, the search reports that nobody is left to find.
  EXPECT_EQ(JinzaiHakkutsu(0), kModeNobodyLeftToFind);
  // Virtue 5 and fame 100: a draw of 1..50 never passes 54.
  F.BuJintoku[F.KunBu[1]] = 5;
  F.KunMeisei[1] = 100;
  F.ZaiyaSuu[2] = 2;
  F.Zaiya[1][2] = 150;
  F.Zaiya[2][2] = 151;
  F.ZaiyaSuu[3] = 1;  // lord 2's city
  F.Zaiya[1][3] = 152;
  for (int i = 0; i < 30; ++i) {
    // Only lord 1's city 2 is searched although city 3 has a free general, so SelTo is always 2
    // and SelBu is a place 1 or 2 in its list.
    ASSERT_EQ(JinzaiHakkutsu(-1), kModeGeneralFound);
    EXPECT_EQ(F.SelTo, 2);
    EXPECT_GE(F.SelBu, 1);
    EXPECT_LE(F.SelBu, 2);
  }
  // Virtue 0 and fame 0: a draw of 1..100 against 24 finds about a quarter of the time.
  F.BuJintoku[F.KunBu[1]] = 0;
  F.KunMeisei[1] = 0;
  int found = 0;
  for (int i = 0; i < 400; ++i) found += JinzaiHakkutsu(-1) == kModeGeneralFound;
  EXPECT_GT(found, 60);
  EXPECT_LT(found, 140);
}

TEST_F(Commands, AFoundGeneralJoinsOrWaitsForNextYear) {
  F.Nen = 7;
  F.ZaiyaSuu[2] = 2;
  F.Zaiya[1][2] = 150;
  F.Zaiya[2][2] = 151;
  // The first free general of city 2 joins at lord 1's fifth place, and 151 moves up to the first
  // free place.
  EXPECT_TRUE(Touyou(2, 1));
  EXPECT_EQ(F.KunBushoSuu[1], 5);
  EXPECT_EQ(F.KunBusho[5][1], 150);
  EXPECT_EQ(F.ZaiyaSuu[2], 1);
  EXPECT_EQ(F.Zaiya[1][2], 151);
  // A declined general leaves the city list for the waiting list with BuToujou set to Nen plus
  // one, here 8.
  EXPECT_TRUE(DeclineFoundGeneral(2, 1));
  EXPECT_EQ(F.ZaiyaSuu[2], 0);
  EXPECT_EQ(F.TaikiSuu, 1);
  EXPECT_EQ(F.Taiki[1], 151);
  EXPECT_EQ(F.BuToujou[151], 8);
  EXPECT_FALSE(Touyou(2, 1)) << "nobody left there";

  // Full lists keep the general where he was.
  F.ZaiyaSuu[2] = 1;
  F.Zaiya[1][2] = 160;
  // At 200 generals the lord's list counts as full.
  F.KunBushoSuu[1] = 200;
  EXPECT_FALSE(Touyou(2, 1));
  F.TaikiSuu = 200;
  EXPECT_FALSE(DeclineFoundGeneral(2, 1));
  EXPECT_EQ(F.ZaiyaSuu[2], 1);
  EXPECT_EQ(F.Zaiya[1][2], 160);
}

TEST_F(Commands, AMovedCapitalCostsAFifthOfControl) {
  F.SelTo = 2;
  F.KunSihai[1] = 63;
  F.KunKane[1] = 5000;
  // Moving lord 1's capital to city 2 takes control from 63 to 50 and leaves his gold alone.
  SentoShori(1);
  EXPECT_EQ(F.KunHonkyo[1], 2);
  EXPECT_EQ(F.KunSihai[1], 50);
  EXPECT_EQ(F.KunKane[1], 5000) << "the player paid before";
  F.NowKun = 3;
  F.SelTo = 4;
  F.KunKane[3] = 5000;
  // With NowKun set to lord 3, the move to city 4 takes 1000 gold, 5000 becoming 4000.
  SentoShori(1);
  EXPECT_EQ(F.KunKane[3], 4000);
}

TEST_F(Commands, AChoiceCrossesOutTheCitiesItMayNotTake) {
  F.Doumei[1][3] = F.Doumei[3][1] = 1;
  F.KunKane[1] = 400;  // 400 spare: lord 2's one city asks 500
  // Every distance is 5, so reach crosses nothing out until city 3 is set to 30 below.
  for (int c = 1; c <= 21; ++c) F.ToshiKyori[c][1] = 5;
  struct Case {
    int window;
    int crossed[5];  // cities 1..4
  } cases[] = {
      {kWindowWarTarget, {0, 1, 1, 0, 1}},
      {kWindowAllianceTarget, {0, 1, 1, 1, 1}},
      {kWindowCapitalTarget, {0, 1, 0, 1, 1}},
      {kWindowSchemeTarget, {0, 1, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SentakuFuka(c.window);
    for (int city = 1; city <= 4; ++city)
      EXPECT_EQ(F.ToshiSentakuFuka[city], c.crossed[city]) << c.window << " city " << city;
  }
  F.ToshiKyori[3][1] = 30;  // out of reach
  SentakuFuka(kWindowWarTarget);
  EXPECT_EQ(F.ToshiSentakuFuka[3], 1);
}

}  // namespace
