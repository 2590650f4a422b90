// The siege's phase machine: where each call stops, what the days do, and how the siege ends.
#include <gtest/gtest.h>

#include <vector>

#include "siege/siege_phases.h"
#include "siege_fixture.h"
#include "state/modes.h"

namespace {

using namespace siege_test;

// The phases one call after another stops at, from `from`, for `calls` calls.
std::vector<int> Stops(int from, int calls) {
  F.KoujouPhase = i16(from);
  std::vector<int> stops;
  for (int i = 0; i < calls; ++i) {
    NextKT();
    stops.push_back(F.KoujouPhase);
  }
  return stops;
}

using Phases = std::vector<int>;

TEST(SiegePhases, TheOpeningAsksThePlayerOrLetsTheComputerChoose) {
  Siege(true);
  EXPECT_EQ(Stops(0, 4), (Phases{1, 2, 99, 99})) << "the player is asked, and the machine waits";

  Siege(false);
  F.ShutsuHei[Kou()] = 4000;  // too few to storm a wall of 300: starve
  EXPECT_EQ(Stops(0, 3), (Phases{1, 2, 103}));
  EXPECT_EQ(F.KoujouCom, 3);
}

TEST(SiegePhases, APlayersCommandIsAnnouncedOnceAndThenRepeatedDayAfterDay) {
  Siege(true);
  F.KoujouCom = 2;  // the player's click: gate
  // Announced (102), carried out (112), the day ends (151); then two ticks a day, unannounced.
  EXPECT_EQ(Stops(100, 7), (Phases{102, 112, 151, 112, 151, 112, 151}));
  EXPECT_EQ(F.SenNichi, 4);
  EXPECT_EQ(F.SenTurn, 4);
  EXPECT_EQ(F.NokoriNichi, 27);
  EXPECT_EQ(F.KoujouComMae, 2);
  EXPECT_EQ(F.GameMode, kModeSiegeOrders);

  // Only a change from yesterday's command is announced (asking the player clears yesterday's,
  // so what he chooses when asked always is).
  F.KoujouCom = 2;
  EXPECT_EQ(Stops(100, 1), (Phases{112}));
  // A different one is.
  F.KoujouCom = 1;
  EXPECT_EQ(Stops(100, 1), (Phases{101}));
}

TEST(SiegePhases, AnInterruptionAsksThePlayerAtTheStartOfTheNextDay) {
  Siege(true);
  F.KoujouCom = 1;
  F.KoujouComMae = 1;
  F.KoujouWarikomi = 3;
  EXPECT_EQ(Stops(111, 4), (Phases{151, 111, 151, 99}));
  EXPECT_EQ(F.SenNichi, 3);
}

TEST(SiegePhases, AComputerAnnouncesOnlyAChangeOfCommand) {
  Siege(false);
  F.ShutsuHei[Kou()] = 3500;  // 4 units: 192 x 20 = 3840 men would be needed to storm
  F.KoujouSaiKettei = 0;
  F.KoujouCom = 3;
  F.KoujouComMae = 3;
  EXPECT_EQ(Stops(113, 4), (Phases{151, 113, 151, 113}));
  // Twenty days left: he decides afresh, and keeps starving the city unannounced.
  F.NokoriNichi = 21;
  EXPECT_EQ(Stops(113, 2), (Phases{151, 113}));
  EXPECT_EQ(F.KoujouSaiKettei, 0) << "the fresh decision was taken";
  // With the army grown he storms the gate: a new command, announced.
  F.ShutsuHei[Kou()] = 100000;
  F.NokoriNichi = 11;
  EXPECT_EQ(Stops(113, 2), (Phases{151, 102}));
}

TEST(SiegePhases, DayThirtyOneEndsTheSiegeBeforeAnyCommandThatDay) {
  for (bool player : {true, false}) {
    Siege(player);
    F.KoujouCom = 1;
    F.KoujouComMae = 1;
    F.SenNichi = 30;
    F.NokoriNichi = 1;
    EXPECT_EQ(Stops(111, 2), (Phases{151, 201}));
    EXPECT_EQ(F.SenNichi, 31);
    EXPECT_EQ(F.SenKekka, player ? 71 : 61);
    EXPECT_EQ(F.ShouriKun, Shu());
    EXPECT_EQ(F.KoujouCom, 1) << "no command was taken that day";
    EXPECT_EQ(F.ShutsuHei[Kou()], 20000);
  }
}

TEST(SiegePhases, AReliefArmyArrivesTheDayAfterItsArrivalDay) {
  Siege(true, 1);  // the defender's field army arrives on day 5
  F.KoujouCom = 1;
  F.KoujouComMae = 1;
  F.SenNichi = 4;
  EXPECT_EQ(Stops(111, 4), (Phases{151, 111, 151, 161}));
  EXPECT_EQ(F.SenNichi, 6);
  EXPECT_EQ(Stops(161, 4), (Phases{162, 163, 226, 226}));

  // Once it has come (or when none will), the siege goes on past that day.
  Siege(true, 1);
  F.GoryuuFlg = true;
  F.KoujouCom = 1;
  F.KoujouComMae = 1;
  F.SenNichi = 6;
  EXPECT_EQ(Stops(151, 1), (Phases{111}));
}

TEST(SiegePhases, ARefusedCallIsNotRepeatedAndTheCastleLordsAnswerStandsForTheSiegeKind) {
  Siege(true, 3);
  F.SelTo = kCapital;  // a capital never surrenders
  F.ToshiJouheki[kCapital] = 300;
  F.KoujouCom = 4;
  // Announced, refused, the day ends, and the next day the player is asked again.
  EXPECT_EQ(Stops(100, 4), (Phases{104, 106, 151, 99}));
  EXPECT_EQ(F.KankokuZumi, 3) << "the call is crossed out while the kind stays 3";
  EXPECT_EQ(F.SenNichi, 2);
  EXPECT_EQ(F.KoujouComMae, 4);

  // An accepted call ends the siege.
  Siege(true, 3);
  F.Shiki[Shu()] = 0;
  F.BuFuman[kCastleLord] = 100;
  F.KoujouCom = 4;
  EXPECT_EQ(Stops(100, 4), (Phases{104, 105, 107, 226}));
  EXPECT_EQ(F.SenKekka, 0) << "the surrender's result is the hand-over's";
}

struct Outcome {
  const char* what;
  bool player;
  int kind;
  int kouHei, shuHei, wall;
  int code;  // after FlgHenkou: a fallen city that is not a capital gives 42 or 52
  bool attackerWins;
};

constexpr Outcome kOutcomes[] = {
    {"the player's army destroyed", true, 3, 0, 5000, 300, 23, false},
    {"the garrison destroyed", true, 3, 20000, 0, 300, 52, true},
    {"the wall down, defenders left", true, 3, 20000, 5000, 0, 52, true},
    {"both armies gone the same day: the attacker wins", true, 3, 0, 0, 300, 52, true},
    {"kind 1: the player's army destroyed", true, 1, 0, 5000, 300, 21, false},
    {"a computer attacker destroyed", false, 3, 0, 5000, 300, 13, false},
    {"a computer attacker takes the wall", false, 1, 20000, 5000, 0, 42, true},
    {"both gone against a computer attacker", false, 3, 0, 0, 0, 42, true},
};

TEST(SiegePhases, EachDaysOutcome) {
  for (const Outcome& o : kOutcomes) {
    Siege(o.player, o.kind);
    F.GoryuuFlg = true;
    F.ShutsuHei[Kou()] = o.kouHei;
    F.ShutsuHei[Shu()] = o.shuHei;
    F.ToshiJouheki[kCity] = i16(o.wall);
    EXPECT_EQ(Stops(111, 1), (Phases{201})) << o.what;
    EXPECT_EQ(F.SenKekka, o.code) << o.what;
    EXPECT_EQ(F.ShouriKun, o.attackerWins ? Kou() : Shu()) << o.what;
  }
  // Neither side beaten: the next day.
  Siege(true);
  EXPECT_EQ(Stops(111, 1), (Phases{151}));
  EXPECT_EQ(F.SenKekka, 0);
}

TEST(SiegePhases, ARetreatEndsTheSiegeInTheDefendersFavour) {
  Siege(true, 1);
  F.KoujouCom = 5;
  EXPECT_EQ(Stops(100, 1), (Phases{201}));
  EXPECT_EQ(F.SenKekka, 21);

  Siege(false, 3);
  F.SishaKei[Kou()] = 1;
  F.SenTurn = 4;
  F.ShutsuHei[Kou()] = 3000;
  F.NokoriNichi = 25;
  EXPECT_EQ(Stops(5, 1), (Phases{201}));
  EXPECT_EQ(F.KoujouCom, 5);
  EXPECT_EQ(F.SenKekka, 13);
  EXPECT_EQ(F.ShouriKun, Shu());
}

// The loser's city falls (it is his capital and his only city, so every class can be taken): he
// holds officials who cannot get away (an escape value of 255) in his roster and his army.
void FallenCapital(bool playerWins) {
  Siege(playerWins, 3);
  F.GoryuuFlg = true;
  F.SelTo = kCapital;
  F.ToshiJouheki[kCapital] = 300;
  const int loser = Shu();
  F.KunToshiSuu[loser] = 1;
  F.KunBushoSuu[loser] = 4;
  F.KunBusho[1][loser] = 40;  // the lord himself
  F.BuMibun[40] = 1;
  for (int bu : {41, 42, 43, 51, 58, kCastleLord}) {
    F.BuMibun[bu] = 3;
    F.BuTousou[bu] = 255;
  }
  F.KunBusho[2][loser] = 41;
  F.KunBusho[3][loser] = 42;
  F.KunBusho[4][loser] = 43;
  F.ButaiBu[1][loser] = 51;
  F.ButaiBu[8][loser] = 58;
  F.ShutsuHei[loser] = 0;
}

TEST(SiegeCaptures, ThePlayerTakesEveryoneAtOnce) {
  Rng().Seed(3);
  FallenCapital(true);
  EXPECT_EQ(Stops(111, 4), (Phases{201, 225, 210, 226}));
  EXPECT_EQ(F.SenKekka, 50);
  EXPECT_EQ(F.HokakuSuu[kPlayer], 6);
  const std::vector<int> order{kCastleLord, 41, 42, 43, 51, 58};
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(F.HokakuBu[p][kPlayer], order[p - 1]) << p;
  EXPECT_EQ(F.KunBushoSuu[kRival], 1) << "the roster closed up behind them";
  EXPECT_EQ(F.KunBusho[1][kRival], 40) << "a lord is never captured";
  EXPECT_EQ(F.ButaiBu[9][kRival], 0);
}

TEST(SiegeCaptures, AComputerLordTakesThemOneByOneEachWithHisLine) {
  Rng().Seed(3);
  FallenCapital(false);
  // 203 holds while the castle lord is taken, 204 for each of the roster, 205 for each slot.
  EXPECT_EQ(Stops(111, 9), (Phases{201, 225, 203, 204, 204, 204, 205, 205, 226}));
  EXPECT_EQ(F.SenKekka, 40);
  const std::vector<int> order{kCastleLord, 41, 42, 43, 51, 58};
  ASSERT_EQ(F.HokakuSuu[kRival], 6);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(F.HokakuBu[p][kRival], order[p - 1]) << p;
  EXPECT_EQ(F.KunBushoSuu[kPlayer], 1);
}

TEST(SiegeCaptures, NoneWhenTheAttackerLoses) {
  FallenCapital(true);
  F.ShutsuHei[Shu()] = 5000;
  F.ShutsuHei[Kou()] = 0;
  for (int bu : {kCommander, kLeftWing, kRightWing}) F.BuShogun[bu] = 0;
  EXPECT_EQ(Stops(111, 3), (Phases{201, 225, 226}));
  EXPECT_EQ(F.HokakuSuu[kPlayer] + F.HokakuSuu[kRival], 0);
  EXPECT_EQ(F.ButaiBu[1][kPlayer], kCommander);
}

TEST(SiegeCaptures, AFullListOfPrisonersLeavesTheRestWhereTheyAre) {
  Rng().Seed(3);
  FallenCapital(true);
  F.HokakuSuu[kPlayer] = kHokakuBound - 1;
  EXPECT_EQ(Stops(111, 3), (Phases{201, 225, 210}));
  EXPECT_EQ(F.HokakuSuu[kPlayer], kHokakuBound);
  EXPECT_EQ(F.HokakuBu[kHokakuBound][kPlayer], kCastleLord);
  EXPECT_EQ(F.KunBushoSuu[kRival], 4) << "the roster stays whole";
  EXPECT_EQ(F.ButaiBu[1][kRival], 51);
}

}  // namespace
