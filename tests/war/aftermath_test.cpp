// What a war leaves behind: captures, the gold of a fallen city, the troops a smaller land
// dismisses, the generals' return and a beaten lord's new capital.
#include <gtest/gtest.h>

#include <set>

#include "campaign/real_opening.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "war/aftermath.h"
#include "war/prisoners.h"
#include "war/war_results.h"

namespace {

using namespace velmora;

// The attacker and defender lord numbers; each test writes them into F.KouKun and F.ShuKun before
// calling the code under test.
constexpr int kKou = 1, kShu = 2;

TEST(HokakuSeihi, CatchesByTheResultAndTheCity) {
  struct Case {
    const char* what;
    int code, status, ratings, tousou;
    bool capital;
    double chance;
  };
  // ratings: each of generalship, strategy and valour.
  const Case cases[] = {
      {"a lord never", 12, 1, 0, 5, true, 0.0},
      {"nobody when time ran out", 61, 4, 0, 5, true, 0.0},
      {"nobody from an attacker beaten at the walls", 13, 3, 0, 5, false, 0.0},
      {"a fallen city: only officials", 52, 4, 0, 5, false, 0.0},
      {"a fallen city's official, 1..5", 52, 3, 1, 5, false, 0.4},
      {"a fallen capital's official, 1..3", 50, 3, 1, 5, true, 0.6},
      {"a fallen capital's general, as a wiped-out army", 51, 4, 2, 5, true, 0.3},
      {"a wiped-out army", 12, 4, 2, 5, false, 0.3},
      {"a retreat", 17, 4, 2, 5, false, 1.0 / 6},
      {"a retreat with no ratings at all is always caught", 17, 4, 0, 5, false, 1.0},
  };
  // The seed is set once, before all the cases, so the sampled rates repeat from run to run; each
  // case draws from where the one before stopped.
  Rng().Seed(11);
  for (const Case& c : cases) {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.SelTo = 7;
    // The defender's capital is the battle city 7 only when the case says so; otherwise it is 8,
    // and city 7 is an ordinary city.
    F.KunHonkyo[kShu] = c.capital ? 7 : 8;
    F.SenKekka = u8(c.code);
    const int bu = 40;
    F.BuMibun[bu] = c.status;
    // One value fills all three ratings, so ratings 0 means a general with none at all, which the
    // last retreat row expects to be always caught.
    F.BuShogun[bu] = F.BuGunshi[bu] = F.BuBuyuu[bu] = i16(c.ratings);
    F.BuTousou[bu] = u8(c.tousou);
    const int trials = 6000;
    int caught = 0;
    for (int t = 0; t < trials; ++t) caught += HokakuSeihi(bu) ? 1 : 0;
    // A tolerance of 0.03 over 6000 trials is 180 catches: the 1/6 retreat expects 1000 and passes
    // anywhere from 820 to 1180.
    EXPECT_NEAR(double(caught) / trials, c.chance, 0.03) << c.what;
  }
}

TEST(SengoKaneIdou, TheConquerorPaysADebtOnlyFromTheGoldHeHas) {
  struct Case { int defGold, policies, cities, kouGold, kouAfter, defAfter; };
  // In row two the defender's 100 gold minus 3100 for policies leaves -3000; the conqueror pays
  // that from 5000, leaving 2000, and the defender ends at 3100. In row three he has only 1000 to
  // pay, so the defender gets 1100.
  const Case cases[] = {
      {2000, 0, 2, 500, 1500, 1000},      // a share of his gold
      {100, 3100, 1, 5000, 2000, 3100},   // s = -3000, paid in full
      {100, 3100, 1, 1000, 0, 1100},      // s = -3000, he has only 1000
      {100, 3100, 1, -50, -50, 100},      // nothing to pay with
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.KunKane[kShu] = c.defGold;
    F.KunNaiseiHi[kShu] = i16(c.policies);
    F.KunToshiSuu[kShu] = i16(c.cities);
    F.KunKane[kKou] = c.kouGold;
    SengoKaneIdou();
    EXPECT_EQ(F.KunKane[kKou], c.kouAfter) << c.defGold << " " << c.kouGold;
    EXPECT_EQ(F.KunKane[kShu], c.defAfter) << c.defGold << " " << c.kouGold;
  }
}

TEST(ButaikaHH, KeepsOnlyWhatTheRoomAndTheGoldAllow) {
  struct Case { const char* what; int code, side, heiMax, troops, gold, captured, kept; };
  // Row four shows the gold limit at ten soldiers per gold: 200 gold keeps 2000 of 60000 captured,
  // even with 99000 of room.
  const Case cases[] = {
      {"the defender held: room for 5000", 12, kShu, 30000, 24000, 9000, 9000, 5000},
      {"the attacker lost: the same rule", 12, kKou, 30000, 10000, 9000, 9000, 9000},
      {"over his ceiling: none, never fewer", 62, kShu, 30000, 40000, 9000, 9000, 0},
      {"200 gold pays for 2000, however many were taken", 62, kShu, 99000, 0, 200, 60000, 2000},
      {"a conquest: the city's scale is no room", 52, kKou, 99000, 0, 9000, 9000, 0},
      {"a draw by no arrival: nothing", 0, kShu, 99000, 0, 9000, 9000, 0},
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.SelTo = 3;
    // The city's scale is set here so that the conquest row, which expects 0, shows this scale is
    // not counted as room.
    F.ToshiKibo[3] = 12;
    F.SenKekka = u8(c.code);
    F.KunHeiMax[c.side] = c.heiMax;
    F.KunKougekiHei[c.side] = c.troops;
    F.KunKane[c.side] = c.gold;
    F.HoryoHei[c.side] = c.captured;
    EXPECT_EQ(ButaikaHH(c.side), c.kept) << c.what;
  }
}

TEST(HeisiWoKaiko, CutsTheLargerPoolUntilTheSmallerLandCanKeepThem) {
  struct Case { int attack, defence, attackAfter, defenceAfter; };
  // Scale 30 before, the lost city 10: 20000 troops may stay.
  const Case cases[] = {
      {15000, 9000, 11000, 9000},
      {2000, 30500, 2000, 18000},
      {5000, 5000, 5000, 5000},
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.ShuKun = kShu;
    F.SelTo = 3;
    F.KunKibo[kShu] = 30;
    F.ToshiKibo[3] = 10;
    F.KunKougekiHei[kShu] = c.attack;
    F.KunShubiHei[kShu] = c.defence;
    // Scale 30 less 10 allows 20000. In row one, 24000 is 4000 over, taken from the larger attack
    // pool: 11000. In row two, 32500 is 12500 over, taken from defence: 18000. In row three, 10000
    // fits and nothing changes.
    Heisi_wo_Kaiko();
    EXPECT_EQ(F.KunKougekiHei[kShu], c.attackAfter) << c.attack << "/" << c.defence;
    EXPECT_EQ(F.KunShubiHei[kShu], c.defenceAfter) << c.attack << "/" << c.defence;
  }
}

TEST(KikanBusho, BringsTheArmyHomeAndKeepsTheLordOnce) {
  F = Form1{};
  F.SenKekka = 52;
  const int lord = 10, a = 11, b = 12;
  F.KunBu[kShu] = lord;
  F.BuMibun[lord] = 1;
  F.BuMibun[a] = F.BuMibun[b] = 4;
  F.KunBushoSuu[kShu] = 2;
  F.KunBusho[1][kShu] = lord;  // he held his capital (slot 9) and stayed on his roster
  F.KunBusho[2][kShu] = a;
  F.ButaiBu[1][kShu] = lord;   // and led the army too
  F.ButaiBu[2][kShu] = b;
  F.ButaiBu[9][kShu] = lord;
  KikanBusho(kShu);
  // The roster held the lord and a; b comes home, and the lord, though also in army slots 1 and 9,
  // is not added again, so the count is 3.
  EXPECT_EQ(F.KunBushoSuu[kShu], 3);
  std::multiset<int> roster;
  for (int p = 1; p <= 3; ++p) roster.insert(F.KunBusho[p][kShu]);
  EXPECT_EQ(roster, (std::multiset<int>{lord, a, b}));
  // An empty fourth place confirms that no one was written twice.
  EXPECT_EQ(F.KunBusho[4][kShu], 0);
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(F.ButaiBu[s][kShu], 0) << "slot " << s;

  // While a siege follows, the army stays in the field.
  F.ButaiBu[3][kShu] = b;
  // Per the test's own comment, this result means a siege follows, so the field army is left where
  // it is.
  F.SenKekka = 2;
  KikanBusho(kShu);
  EXPECT_EQ(F.ButaiBu[3][kShu], b);
}

// The real map's neighbours: 4 borders 2, 3, 5 and 7; 3 borders 4 and 6; 5 borders 2, 4, 7, 8.
TEST(KetteiSinHonkyo, ChoosesTheOnlyNeighbourTheBestOfSeveralOrAnyCity) {
  // The real map gives the neighbours listed above; each case then overwrites who owns every city.
  StartRealGame(5);
  struct Case { const char* what; std::set<int> owned; std::set<int> chosen; };
  const Case cases[] = {
      {"one neighbour", {4, 2, 10}, {2}},
      {"none: any other city of his", {4, 10, 21}, {10, 21}},
      {"two of equal standing: the lower number", {4, 3, 5}, {3}},
      {"two, one with a city of his beyond", {4, 3, 5, 8}, {5}},
  };
  for (const Case& c : cases) {
    for (int t = 1; t <= kToshiLast; ++t) {
      // Every other city goes to lord 9, and all scales are equal at 10, so only adjacency and
      // ownership can decide the choice.
      F.ToshiKun[t] = c.owned.count(t) ? kShu : 9;
      F.ToshiKibo[t] = 10;
    }
    F.HaibokuKun = kShu;
    F.SelTo = 4;
    F.KunHonkyo[kShu] = 4;
    std::set<int> seen;
    // Forty draws gather every city the choice can return. A fixed rule gives one city; the
    // fallback gives both 10 and 21. In the last row, 5 wins over 3 because it borders 8, which he
    // owns.
    for (int t = 0; t < 40; ++t) seen.insert(KetteiSinHonkyo());
    EXPECT_EQ(seen, c.chosen) << c.what;
  }
}

}  // namespace
