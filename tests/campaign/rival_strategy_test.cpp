// The one strategic step of a computer lord's turn. Lord 1 acts from city 1; lord 2 owns city 2,
// his target; lord 3 city 3; lord 4 city 4; the player, lord 5, city 5. The step his die picks
// is set through his type's table.
#include <gtest/gtest.h>

#include "campaign/rival_strategy.h"
#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using namespace velmora;
using Kind = RivalStep::Kind;

// Five lords, each owning the city of his own number with three generals numbered in turn; only
// cities 2 to 5 lie at distance 0 from city 1, and every other distance is 30.
struct RivalStrategy : ::testing::Test {
  void SetUp() override {
    F = Form1{};
    Rng().Seed(17);
    F.NowKun = 1;
    F.MyKun = 5;
    F.TurnSuu = 5;
    int b = 0;
    for (int k = 1; k <= 5; ++k) {
      F.KunSeizon[k] = 1;
      F.KunSeikaku[k] = 1;
      F.KunBushoSuu[k] = 3;
      for (int i = 1; i <= 3; ++i) {
        F.KunBusho[i][k] = u8(++b);
        // A rest of 6 lets a general march; the fixed-target test shows that 5 keeps the lord at
        // home.
        F.BuKyuyou[b] = 6;
        F.BuShogun[b] = 3;
      }
      F.KunBu[k] = F.KunBusho[1][k];
      F.ToshiKun[k] = u8(k);
      F.KunHonkyo[k] = u8(k);
      F.KunToshiSuu[k] = 1;
      F.ToshiKibo[k] = 10;
    }
    for (int a = 1; a <= kToshiLast; ++a)
      for (int c = 1; c <= kToshiLast; ++c) F.ToshiKyori[a][c] = F.ToshiEnkyori[a][c] = 30;
    for (int c = 2; c <= 5; ++c) F.ToshiKyori[c][1] = 0;
    F.KunMokuhyou[1] = 2;
    F.SeikakuSentou[1] = 2;
    F.KunKane[1] = 5000;
    // ReHei runs again once the trained troops are set so that both figures are counted, and
    // CountHeiryoku then gives lord 1 a strength, which the scheme test removes by zeroing his
    // training.
    F.KunKougekiHei[1] = 10000;
    ReHei(1);
    F.KunKunrenHei[1] = 10000;
    ReHei(1);
    CountHeiryoku(1);
  }
  // Each of the fifteen rows of type 1's table gets the same step, so whatever the die shows, the
  // lord tries that step.
  static void Picks(int step) {
    for (int r = 1; r <= 15; ++r) F.SeikakuSenryaku[r][1] = i16(step);
  }
};

TEST_F(RivalStrategy, ALordWhoseEveryStepFailsRests) {
  // No target, no free general, no gold to spare for a gift, a scheme or a war.
  for (int step = 1; step <= 5; ++step) {
    SetUp();
    Picks(step);
    F.KunMokuhyou[1] = 0;
    // This leaves 99 above the troops' upkeep of 100 a thousand: short of the 300 that a search
    // takes and the 100 that even a failed scheme costs.
    F.KunKane[1] = F.KunSouHeiK[1] * 100 + 99;
    for (int i = 1; i <= 3; ++i) F.BuKyuyou[F.KunBusho[i][1]] = 3;
    const int gold = F.KunKane[1];
    const RivalStep s = TakokuSenryaku();
    EXPECT_EQ(s.kind, Kind::kRest) << "step " << step;
    EXPECT_EQ(F.TakokuKoudou, 5);
    EXPECT_EQ(F.KunKane[1], gold);
    // Each general went in at 3 and comes out at 4, so a resting turn adds one to every general's
    // rest, and TakokuKoudou 5 marks that turn.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(F.BuKyuyou[F.KunBusho[i][1]], 4) << "step " << step;
  }
}

TEST_F(RivalStrategy, AFixedTargetForcesTheWarAndTheWarUnfixesIt) {
  // Step 3, the search, is picked, but the fixed target on lord 2 overrides it.
  Picks(3);
  F.KunMokuhyouKotei[1] = 1;
  F.KunMokuhyouKun[1] = 2;
  const RivalStep s = TakokuSenryaku();
  EXPECT_EQ(s.kind, Kind::kWar);
  EXPECT_EQ(s.city, 2);
  EXPECT_EQ(s.partner, 2);
  EXPECT_EQ(F.SelTo, 2);
  EXPECT_EQ(F.KouKun, 1);
  EXPECT_EQ(F.ShuKun, 2);
  EXPECT_EQ(F.KunMokuhyouKotei[1], 0);
  // Tired generals keep him at home.
  SetUp();
  Picks(1);
  F.KunMokuhyouKotei[1] = 1;
  F.KunMokuhyouKun[1] = 2;
  for (int i = 1; i <= 3; ++i) F.BuKyuyou[F.KunBusho[i][1]] = 5;
  // With every general at 5 the forced war cannot start, so the flag stays set for a later turn.
  EXPECT_EQ(TakokuSenryaku().kind, Kind::kRest);
  EXPECT_EQ(F.KunMokuhyouKotei[1], 1);
}

TEST_F(RivalStrategy, TooWeakForWarHeSchemesAgainstHisTarget) {
  Picks(1);
  F.KunMokuhyou[1] = 5;  // the player's city
  F.KunToshiHei[5] = 2;
  F.ToshiJouheki[5] = 500;
  struct Case {
    int skill;
    Kind kind;
    int paid;
  } cases[] = {{10, Kind::kSchemeOnPlayer, 200}, {0, Kind::kScheme, 100}};
  for (const Case& t : cases) {
    // The effect is drawn anew on each pass, so the troops, walls and gold are restored each time;
    // a raid lowers the city's troops and wall damage lowers the walls.
    for (int i = 0; i < 20; ++i) {
      F.KunKunren[1] = 0;  // no strength: no war
      F.KunToshiHei[5] = 2;  // both effects possible
      F.ToshiJouheki[5] = 500;
      for (int g = 2; g <= 3; ++g) F.BuKousaku[F.KunBusho[g][1]] = u8(t.skill);
      F.KunKane[1] = 5000;
      const RivalStep s = TakokuSenryaku();
      EXPECT_EQ(F.TakokuKoudou, 4);
      EXPECT_EQ(s.kind, t.kind);
      EXPECT_EQ(s.city, 5);
      EXPECT_EQ(s.partner, 5);
      EXPECT_NE(s.general, F.KunBu[1]) << "the lord never goes himself";
      EXPECT_EQ(F.KunKane[1], 5000 - t.paid);
      if (t.skill == 0) { EXPECT_EQ(s.mode, kModeSchemeFailed); }
      else { EXPECT_TRUE(s.mode == kModeSchemeRaid || s.mode == kModeSchemeWallDamage); }
    }
  }
}

TEST_F(RivalStrategy, AnAllianceIsOfferedToThePlayerOrSettledBetweenRivals) {
  Picks(2);
  F.KunMokuhyou[1] = 0;
  // With no target, a city next to the player's capital makes the player the partner, and the
  // offer waits for his answer.
  F.ToshiKyori[1][5] = 0;  // his city lies next to the player's capital
  RivalStep s = TakokuSenryaku();
  EXPECT_EQ(s.kind, Kind::kAllianceOfferToPlayer);
  EXPECT_EQ(s.mode, kModeRivalEnvoy);
  EXPECT_EQ(F.SelKun, 5);
  EXPECT_EQ(F.Kingaku, 300);
  EXPECT_EQ(F.KunKane[1], 5000) << "nothing is paid before the player answers";

  struct Case {
    int virtue, partnerStrength;
    Kind kind;
  } cases[] = {{10, 0, Kind::kAllianceMade}, {0, 1000000, Kind::kAllianceRefused}};
  for (const Case& t : cases) {
    SetUp();
    Picks(2);
    F.KunMokuhyou[1] = 0;
    // Lord 4 alone lies near and is not the target; enough virtue and a partner of no strength
    // carry the alliance, which moves the 300 gift to him.
    F.ToshiKyori[1][4] = 0;
    F.BuJintoku[F.KunBu[1]] = i16(t.virtue);
    F.KunHeiryoku[4] = t.partnerStrength;
    F.KunKane[4] = 0;
    s = TakokuSenryaku();
    EXPECT_EQ(s.kind, t.kind);
    EXPECT_EQ(s.partner, 4);
    EXPECT_EQ(s.mode, t.kind == Kind::kAllianceMade ? kModeRivalsAllied : 0);
    const bool made = t.kind == Kind::kAllianceMade;
    EXPECT_EQ(F.Doumei[1][4] + F.Doumei[4][1], made ? 2 : 0);
    EXPECT_EQ(F.KunKane[1], made ? 4700 : 5000);
    EXPECT_EQ(F.KunKane[4], made ? 300 : 0);
  }
}

TEST_F(RivalStrategy, ASearchRecruitsTheManItFinds) {
  struct Case {
    int kane;
    Kind kind;
  } cases[] = {{F.KunSouHeiK[1] * 100 + 300, Kind::kSearch},
               {F.KunSouHeiK[1] * 100 + 299, Kind::kRest}};
  for (const Case& t : cases) {
    SetUp();
    Picks(3);
    F.KunKane[1] = t.kane;
    F.ZaiyaSuu[1] = 1;
    F.Zaiya[1][1] = 150;
    F.KunMeisei[1] = 100;
    F.BuJintoku[F.KunBu[1]] = 5;  // 54 against a die of 50: always found
    const RivalStep s = TakokuSenryaku();
    EXPECT_EQ(s.kind, t.kind);
    if (t.kind != Kind::kSearch) continue;
    EXPECT_EQ(s.mode, kModeGeneralFound);
    EXPECT_EQ(s.general, 150);
    EXPECT_EQ(F.KunBushoSuu[1], 4);
    EXPECT_EQ(F.ZaiyaSuu[1], 0);
    EXPECT_EQ(F.KunKane[1], t.kane - 300);
  }
}

// Lord 3 is the traitor and KunGekibun marks a pending call; answering it overrides the picked
// step and clears the mark.
TEST_F(RivalStrategy, ACallToArmsIsAnsweredBeforeAnythingElse) {
  F.Gyakuzoku = 3;
  F.KunGekibun[1] = 1;
  F.KunMeisei[1] = 50;
  Picks(5);
  RivalStep s = TakokuSenryaku();
  EXPECT_EQ(s.kind, Kind::kWar);
  EXPECT_TRUE(s.answeringCallToArms);
  EXPECT_EQ(s.city, 3);
  EXPECT_EQ(F.ShuKun, 3);
  EXPECT_EQ(F.KunGekibun[1], 0);

  F.KunGekibun[1] = 1;
  // With no army he refuses: reputation drops by 20 and no die is drawn.
  F.KunKougekiHei[1] = 0;  // no army to send
  const auto draws = Rng().draws();
  s = TakokuSenryaku();
  EXPECT_EQ(s.kind, Kind::kRefusedCallToArms);
  EXPECT_EQ(F.KunMeisei[1], 30);
  EXPECT_EQ(F.KunGekibun[1], 0);
  EXPECT_EQ(Rng().draws(), draws) << "a refusal ends the turn before any die";

  F.KunGekibun[1] = 1;
  // Allied with the traitor he is excused, and the picked step runs instead; here it ends in rest.
  F.Doumei[1][3] = F.Doumei[3][1] = 1;  // excused: the turn goes on
  EXPECT_EQ(TakokuSenryaku().kind, Kind::kRest);
  EXPECT_EQ(F.KunGekibun[1], 0);
  EXPECT_EQ(F.KunMeisei[1], 30);
}

TEST_F(RivalStrategy, AMovedCapitalIsTheTurnsStep) {
  Picks(1);
  F.ToshiKun[6] = 1;
  F.KunToshiSuu[1] = 2;
  F.ToshiKibo[6] = 12;
  // Two cities, and the other at scale 12 is larger than the capital at 10, so the capital moves
  // to city 6 at a cost of 1000.
  const RivalStep s = TakokuSenryaku();
  EXPECT_EQ(s.kind, Kind::kCapitalMove);
  EXPECT_EQ(s.city, 6);
  EXPECT_EQ(F.KunHonkyo[1], 6);
  EXPECT_EQ(F.KunKane[1], 4000);
}

}  // namespace
