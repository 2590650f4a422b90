// The computer attacker's choices in a siege, and the castle lord's answer to a call to surrender.
#include <gtest/gtest.h>

#include "siege/siege_decisions.h"
#include "siege_fixture.h"

namespace {

using namespace siege_test;

// Each row is one day's inputs to KoujouAlgo. Per the row labels, the expected command is 0 for
// none, 2 to storm the gate, 3 to starve the city and 4 to call for surrender.
struct Choice {
  const char* what;
  int daysLeft;
  int wall, shuShiki;
  int tactic;        // the attacking commander's BuSenpou
  bool lordHolds;    // the castle lord is a lord himself
  int kankoku;       // KankokuZumi
  int expected;
};

// The attacker has 20 units; the garrison 5000 men, so the preferred assault is the gate (2)
// for every wall below 1667. The strength is 4 x (wall / 250 + 2) x (morale / 20 + 1) x 20.
constexpr Choice kChoices[] = {
    {"early: too strong a city to storm (48 x 20 x 30 > 20000 men): starve", 25, 300, 60, 0,
     false, 0, 3},
    {"early: a weak city (8 x 20 x 30 <= 20000): storm it", 25, 100, 10, 0, false, 0, 2},
    {"early: an eager commander storms anyway", 25, 300, 60, 5, false, 0, 2},
    {"mid-siege, the garrison broken: call on it to surrender", 15, 300, 10, 0, false, 0, 4},
    {"mid-siege, a call already made: weigh the assault (x 20)", 15, 100, 10, 0, false, 3, 2},
    {"mid-siege, spirited defenders: weigh the assault, too strong: starve", 15, 500, 60, 0,
     false, 0, 3},
    {"mid-siege, a commander of tactic 4 will not call", 15, 100, 10, 4, false, 0, 2},
    {"late: a commander of tactic 4 still calls", 10, 100, 10, 4, false, 0, 4},
    {"late: tactic 5 will not call", 10, 100, 10, 5, false, 0, 2},
    {"late: a lord holding the city is never called on", 10, 300, 10, 0, true, 0, 2},
    {"late: morale above 20: assault, even where starving would pay", 5, 500, 21, 0, false, 0, 2},
    {"the last day too", 0, 300, 10, 0, false, 0, 4},
    {"days left out of range: no command", 32, 300, 10, 0, false, 0, 0},
};

// Each row starts from a fresh Siege(false). For instance, wall 100 and morale 10 give 4 x (100 /
// 250 + 2) x (10 / 20 + 1) = 8 per unit. A fresh decision must also leave KoujouSaiKettei at 0.
TEST(SiegeComputerCommand, ByDaysLeft) {
  for (const Choice& c : kChoices) {
    Siege(false);
    F.NokoriNichi = i16(c.daysLeft);
    F.ToshiJouheki[kCity] = i16(c.wall);
    F.Shiki[Shu()] = i16(c.shuShiki);
    F.BuSenpou[kCommander] = u8(c.tactic);
    if (c.lordHolds) F.BuMibun[kCastleLord] = 1;
    F.KankokuZumi = u8(c.kankoku);
    EXPECT_EQ(KoujouAlgo(), c.expected) << c.what;
    EXPECT_EQ(F.KoujouSaiKettei, 0) << c.what;
  }
}

// With KoujouSaiKettei at 0, KoujouAlgo returns yesterday's KoujouComMae. The policy is still
// fixed on the first call: a garrison of 899 against wall 300 gives 1, and later growth to 900
// leaves it at 1.
TEST(SiegeComputerCommand, ThePreferredAssaultIsChosenOnceAndYesterdaysCommandKept) {
  Siege(false);
  F.ShutsuHei[Shu()] = 899;  // fewer than three times the wall
  F.KoujouSaiKettei = 0;
  F.KoujouComMae = 3;
  EXPECT_EQ(KoujouAlgo(), 3) << "no fresh decision: yesterday's command";
  EXPECT_EQ(F.KoujouHoushin, 1);
  F.ShutsuHei[Shu()] = 900;
  EXPECT_EQ(KoujouAlgo(), 3);
  EXPECT_EQ(F.KoujouHoushin, 1) << "kept for the whole siege";

  Siege(false);
  F.ShutsuHei[Shu()] = 900;
  F.KoujouSaiKettei = 0;
  KoujouAlgo();
  // In a fresh siege a garrison of 900, three times the wall, sets the policy to 2 instead.
  EXPECT_EQ(F.KoujouHoushin, 2);
}

struct Retreat {
  const char* what;
  int dead, turn, kouHei, daysLeft;
  bool retreats;
};

// Strength with 3 units: 4 x 3 x 4 x 3 = 144; with 4 units 192.
constexpr Retreat kRetreats[] = {
    {"bled, worn down and outmatched for the days left", 1, 4, 3000, 25, true},
    {"no dead yet", 0, 4, 3000, 25, false},
    {"only three days fought", 1, 3, 3000, 25, false},
    {"more than 3000 men", 1, 4, 3001, 25, false},
    {"enough men for the days left (144 x 20 = 2880)", 1, 4, 3000, 20, false},
};

TEST(SiegeComputerRetreat, OnlyWhenEveryConditionHolds) {
  for (const Retreat& r : kRetreats) {
    Siege(false);
    F.SishaKei[Kou()] = r.dead;
    F.SenTurn = i16(r.turn);
    F.ShutsuHei[Kou()] = r.kouHei;
    F.NokoriNichi = i16(r.daysLeft);
    EXPECT_EQ(KoujouTaikyakuAlgo(), r.retreats) << r.what;
  }
}

// kind is passed to Siege as its second argument. fuman and fumanGen are the castle lord's BuFuman
// and BuFumanGen.
struct Call {
  const char* what;
  int kind;
  bool capital, castleLord;
  int shuShiki, fuman, fumanGen;
  int kouHei, shuHei;
  bool accepted;
};

// For kind 3 the armies add (kouHei - 10 x shuHei) / 1000, rounded half to even. For example, 500
// against 5000 gives -49.5, which rounds to -50. Added to 0 - 0 + 50 this gives v = 0, which is
// accepted.
constexpr Call kCalls[] = {
    {"no castle lord", 1, false, false, 0, 100, 100, 20000, 100, false},
    {"the lord's capital", 1, true, true, 0, 100, 100, 20000, 100, false},
    {"morale above 50", 3, false, true, 51, 100, 100, 20000, 100, false},
    {"v = 0 - 50 + 25 below 0", 1, false, true, 50, 0, 100, 20000, 100, false},
    {"v = 100 + 25 beyond any draw up to 100", 1, false, true, 0, 100, 100, 20000, 100, true},
    {"a limit of 0 is his limit reached: v = 0 - 50 + 50 = 0 suffices", 3, false, true, 50, 0,
     0, 20000, 100, true},
    {"a limit below 0 likewise", 3, false, true, 50, 0, -5, 20000, 100, true},
    {"kind 3 at morale 0: outnumbered attackers (1000 - 200000) / 1000 turn him", 3, false, true,
     0, 0, 1, 1000, 20000, false},
    {"kind 1 does not weigh the armies: v = 25", 1, false, true, 0, 0, 1, 1000, 20000, true},
    {"kind 3, -49.5 rounds to -50 (even): v = 0", 3, false, true, 0, 0, 0, 500, 5000, true},
    {"kind 3, -50.5 rounds to -50 (even): v = 0", 3, false, true, 0, 0, 0, 1500, 5200, true},
    {"kind 3, -51.5 rounds to -52 (even): v = -2", 3, false, true, 0, 0, 0, 500, 5200, false},
};

TEST(SiegeCallToSurrender, TheCastleLordsAnswer) {
  for (const Call& c : kCalls) {
    Siege(true, c.kind);
    // The capital row sets SelTo to the lord's capital. The no-lord row clears the garrison's
    // commander slot 9.
    if (c.capital) F.SelTo = u8(kCapital);
    if (!c.castleLord) F.ButaiBu[9][Shu()] = 0;
    F.Shiki[Shu()] = i16(c.shuShiki);
    F.BuFuman[kCastleLord] = i16(c.fuman);
    F.BuFumanGen[kCastleLord] = i16(c.fumanGen);
    F.ShutsuHei[Kou()] = c.kouHei;
    F.ShutsuHei[Shu()] = c.shuHei;
    EXPECT_EQ(KoufukuKankoku(), c.accepted) << c.what;
  }
}

TEST(SiegeCallToSurrender, ADiscontentedCastleLordSometimesGivesIn) {
  // v = 30 - 40 + 25 = 15 against a draw of 1..100: about 15 in 100.
  int accepted = 0;
  Siege(true, 1);
  F.Shiki[Shu()] = 40;
  F.BuFuman[kCastleLord] = 30;
  // Over 2000 tries, about 300 acceptances are expected. The 200..400 bounds leave room for chance
  // without letting a rate of 0 or 100 through.
  for (int i = 0; i < 2000; ++i) accepted += KoufukuKankoku();
  EXPECT_GT(accepted, 200);
  EXPECT_LT(accepted, 400);
}

}  // namespace
