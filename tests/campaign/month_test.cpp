// The month's rules: the turn order, the proposers of a turn, the calendar and its time limit,
// and the monthly update's alliances, rest and control.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "campaign/month.h"
#include "campaign/panel_rules.h"
#include "campaign/personnel.h"
#include "state/derived.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;

// Lords 1..n in the game, each with `generals` generals (himself first).
void World(int lords, int generals) {
  // Generals are numbered straight across the lords, so with 2 generals lord 1 has 1,2 and lord 2
  // has 3,4. Each lord's first general is himself, and the seed makes the draws repeat.
  F = Form1{};
  Rng().Seed(5);
  F.TurnSuu = u8(lords);
  int b = 0;
  for (int k = 1; k <= lords; ++k) {
    F.KunSeizon[k] = 1;
    F.KunBushoSuu[k] = u8(generals);
    for (int i = 1; i <= generals; ++i) F.KunBusho[i][k] = u8(++b);
    F.KunBu[k] = F.KunBusho[1][k];
  }
}

TEST(Month, TheTurnOrderHoldsEachLordStillInTheGameOnce) {
  World(15, 1);
  F.KunSeizon[4] = 0;  // fallen: his count is lowered by whoever beat him
  F.KunBushoSuu[9] = 0;
  // Fallen lord 4 and lord 9, who has no generals, leave 13 of the 15. Each of the 20 orders must
  // fill places 1..13 with distinct lords, never 4, 9 or 0, and leave places 14 and 15 at 0.
  F.TurnSuu = 13;
  for (int month = 0; month < 20; ++month) {
    ChangeTurn();
    std::multiset<int> order(F.TurnJun.begin() + 1, F.TurnJun.begin() + 14);
    EXPECT_EQ(order.count(4) + order.count(9) + order.count(0), 0u);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 13u);
    EXPECT_EQ(F.TurnJun[14], 0);
    EXPECT_EQ(F.TurnJun[15], 0);
  }
  World(1, 1);
  ChangeTurn();
  EXPECT_EQ(F.TurnJun[1], 1) << "a lord alone has every turn";
}

TEST(Month, ProposersAreDrawnByGoldAndNeverTheLordHimself) {
  struct Case {
    bool player;
    int generals, kane, proposers;
  } cases[] = {
      {true, 1, 9000, 0},   {true, 2, 9000, 1},   {true, 3, 9000, 2},  {true, 4, 9000, 3},
      {true, 4, 2999, 2},   {true, 4, 3000, 3},   {false, 5, 900, 0},  {false, 5, 1000, 1},
      {false, 5, 1999, 1},  {false, 5, 2000, 2},  {false, 5, 4999, 2}, {false, 5, 5000, 3},
      {false, 2, 9000, 1},  {false, 1, 9000, 0},
  };
  for (const Case& c : cases) {
    World(2, c.generals);
    F.MyKun = c.player ? 1 : 2;
    F.NowKun = 1;
    F.KunKane[1] = c.kane;
    KetteiSinB();
    EXPECT_EQ(F.SingenSuu, c.proposers) << c.generals << " generals, " << c.kane << " gold";
    std::set<int> drawn;
    for (int s = 1; s <= F.SingenSuu; ++s) {
      EXPECT_NE(F.SingenBusho[s], F.KunBu[1]);
      drawn.insert(F.SingenBusho[s]);
    }
    EXPECT_EQ(int(drawn.size()), F.SingenSuu) << "each proposer once";
  }
}

TEST(Month, ALordWhoFallsMidMonthCostsNobodyElseATurn) {
  World(3, 1);
  ChangeTurn();
  const int last = F.TurnJun[3];
  // Turn 0 plus one NextTurn is the first place's turn; false means the month is still open.
  F.TurnNo = 0;
  EXPECT_FALSE(NextTurn());
  // The lord in the second place falls during the first one's turn.
  const int fallen = F.TurnJun[2];
  F.KunSeizon[fallen] = 0;
  F.TurnSuu = 2;
  EXPECT_FALSE(NextTurn());
  EXPECT_EQ(F.NowKun, fallen) << "his place comes up and the clock skips it";
  EXPECT_FALSE(NextTurn());
  EXPECT_EQ(F.NowKun, last) << "the last place still has its turn";
  EXPECT_TRUE(NextTurn()) << "then the month closes";
}

TEST(Month, TheCalendarAndItsTimeLimit) {
  struct Case {
    int scenario, nen, tsuki;  // the month just begun
    bool warning, reached;
  } cases[] = {
      {10, 49, 12, false, false}, {10, 50, 1, true, false},  {10, 50, 2, false, false},
      {10, 51, 1, false, true},   {70, 50, 1, false, false}, {70, 70, 1, true, false},
      {70, 71, 1, false, true},   {90, 51, 1, false, true},
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.ShinarioNo = c.scenario;
    F.Nen = u8(c.nen);
    F.Tsuki = u8(c.tsuki);
    EXPECT_EQ(TimeLimitWarning(), c.warning) << c.scenario << " " << c.nen << "/" << c.tsuki;
    EXPECT_EQ(TimeLimitReached(), c.reached) << c.scenario << " " << c.nen << "/" << c.tsuki;
  }
  F.Nen = 3;
  F.Tsuki = 12;
  NextMonth();
  EXPECT_EQ(F.Nen, 4);
  EXPECT_EQ(F.Tsuki, 1);
  NextMonth();
  EXPECT_EQ(F.Tsuki, 2);
}

TEST(Month, AlliancesRunDownOnBothSidesAndEndTogether) {
  World(3, 2);
  F.Doumei[1][2] = F.Doumei[2][1] = 1;
  F.DoumeiKikan[1][2] = F.DoumeiKikan[2][1] = 2;
  F.Tsuki = 5;
  // With alliances of 2 months, each count takes one month off both sides; at 0 both the flag and
  // the count clear together.
  MonthlyCount();
  EXPECT_EQ(F.Doumei[1][2], 1);
  EXPECT_EQ(F.DoumeiKikan[1][2], 1);
  EXPECT_EQ(F.DoumeiKikan[2][1], 1);
  MonthlyCount();
  EXPECT_EQ(F.Doumei[1][2], 0);
  EXPECT_EQ(F.Doumei[2][1], 0);
  EXPECT_EQ(F.DoumeiKikan[1][2], 0);
  EXPECT_EQ(F.DoumeiKikan[2][1], 0);
}

TEST(Month, GeneralsRestAndALordWithoutVirtueLosesControl) {
  World(1, 3);
  F.KunToshiSuu[1] = 1;
  F.ToshiKun[1] = 1;
  F.KunHonkyo[1] = 1;
  F.BuKyuyou[1] = 6;
  F.BuKyuyou[2] = 2;
  F.BuKyuyou[3] = -1;  // marched: he comes back to rest level 0 first
  F.KunSihai[1] = 0;
  // Rest grows by one up to 6: 6 stays, 2 becomes 3, and the marcher's −1 becomes 0.
  Kyukei(1);
  EXPECT_EQ(F.BuKyuyou[1], 6);
  EXPECT_EQ(F.BuKyuyou[2], 3);
  EXPECT_EQ(F.BuKyuyou[3], 0);
  // Virtue 0: the one-in-one draw always takes a point of control, never below 0.
  F.KunSihai[1] = 40;
  // A garrison ceiling far above the troops keeps shedding from giving control back, so only the
  // virtue draw moves it.
  F.KunHeiMax[1] = 99000;
  const int grown = 40 + 0;  // no governance: control grows by nothing
  MonthlyCount();
  EXPECT_EQ(F.KunSihai[1], grown - 1);
}

TEST(PanelRules, PolicySwitchesCycleOffHighLowOff) {
  World(1, 1);
  F.KunToshiSuu[1] = 2;
  F.ToshiKun[1] = F.ToshiKun[2] = 1;
  F.KunNaisei[1][1] = 1;  // governance low: 1 x 50 x 2 cities
  CountData(1);
  const int costBefore = F.KunNaiseiHi[1];
  // Low governance over 2 cities costs 1 × 50 × 2 = 100.
  EXPECT_EQ(costBefore, 100);
  const int expected[] = {3, 1, 0, 3};
  for (int level : expected) {
    // Each press of switch 2 steps off → high (3) → low (1) → off, and round again.
    NextPolicyLevel(1, 2);
    EXPECT_EQ(F.KunNaisei[2][1], level);
    // Three presses bring the switch back to off and the month's cost back to what it was.
    if (level == 0) {
      EXPECT_EQ(F.KunNaiseiHi[1], costBefore);
    }
  }
  // High counts 5, low 1: 6 x 50 x 2 cities.
  EXPECT_EQ(F.KunNaiseiHi[1], 600);
  // Level 2 lies outside the cycle, so a press leaves it where it is.
  F.KunNaisei[4][1] = 2;
  NextPolicyLevel(1, 4);
  EXPECT_EQ(F.KunNaisei[4][1], 2) << "a level the switches never set stays";
}

TEST(PanelRules, DialsMoveTroopsBetweenThePools) {
  struct Case {
    int attack, defence, button;
    bool moved;
    int attackAfter, defenceAfter;
  } cases[] = {
      {3000, 12400, 11, true, 13000, 2400},  {13000, 2400, 11, true, 15000, 400},
      {15000, 400, 11, false, 15000, 400},   {3000, 12400, 12, true, 4000, 11400},
      {0, 999, 12, false, 0, 999},           {13000, 2400, 13, true, 3000, 12400},
      {3000, 400, 13, true, 0, 3400},        {3000, 400, 14, true, 2000, 1400},
      {0, 5000, 14, false, 0, 5000},
  };
  for (const Case& c : cases) {
    World(1, 1);
    F.KunKougekiHei[1] = c.attack;
    F.KunShubiHei[1] = c.defence;
    EXPECT_EQ(MoveTroops(1, c.button), c.moved) << c.attack << "/" << c.defence << " " << c.button;
    EXPECT_EQ(F.KunKougekiHei[1], c.attackAfter) << c.attack << "/" << c.defence << " " << c.button;
    EXPECT_EQ(F.KunShubiHei[1], c.defenceAfter) << c.attack << "/" << c.defence << " " << c.button;
    EXPECT_EQ(F.KunSouHei[1], c.attack + c.defence) << "no troops made or lost";
  }
}

}  // namespace
