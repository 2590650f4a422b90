// The generals' proposals as the player lives them: a rival's adopted proposal shown with its
// caption card, the call to arms read to him, a general taken from him, one assassinated; and his
// own proposals adopted, rejected, and general 89's marked proposal rejected. The proposers'
// slots are filled so the one proposal under test comes; the lords' decisions stay their own.
#include <gtest/gtest.h>

#include <string>

#include "campaign/proposals.h"
#include "rival_turn_fixture.h"
#include "screens/computer_turn.h"
#include "screens/proposal_outcomes.h"
#include "screens/turn_end.h"
#include "state/derived.h"
#include "state/lists.h"
#include "state/roster_bounds.h"

namespace {

using velmora::F;
using velmora::U;

// Extends the rival-turn fixture so that exactly one general brings exactly one chosen proposal,
// either in a rival's turn or in the player's.
struct Proposals : RivalTurn {
  // General g brings proposal p whichever slot is drawn, and is lord kun's only proposer.
  void Proposes(int kun, int g, int p) {
    for (int s = 1; s <= 20; ++s) F.BuSingen[s][g] = p;
    F.NowKun = velmora::i16(kun);
    F.SingenBusho[1] = velmora::i16(g);
    F.SingenSuu = 1;
    // SingenNo is set to 1 only for the player's own lord; for a rival it stays 0, the value SetUp
    // also leaves.
    F.SingenNo = kun == F.MyKun ? 1 : 0;
  }
  // KunBusho is indexed [position][lord], so this reads the player's roster at the given position.
  int MyGeneral(int position) const { return F.KunBusho[position][F.MyKun]; }
  // The answer buttons sit on the face window's row for whatever window comes next.
  static void ExpectAnswersAtHome() {
    EXPECT_EQ(U.ComY1[21], 224);
    EXPECT_EQ(U.ComY1[22], 224);
  }
};

TEST_F(Proposals, ARivalsAdoptedProposalIsCarriedOutPaidAndShownUnderItsCaption) {
  Picks(5);
  const int g = F.KunBusho[2][rival];
  Proposes(rival, g, 11);
  // Control starts at 50 so that the rise checked below has a fixed base.
  F.KunSihai[rival] = 50;
  const int gold = F.KunKane[rival];
  Mark();
  velmora::Senryakuchuu();
  EXPECT_GT(F.KunSihai[rival], 50) << "his control rose";
  // The drop is the proposal's cost from SingenHi plus the lord's KunNaiseiHi, so both are paid
  // within this one turn.
  EXPECT_EQ(F.KunKane[rival], gold - F.SingenHi[11] - F.KunNaiseiHi[rival]);
  EXPECT_TRUE(InOrder(Events(), {"w200", "s19", "w700", "w300", "w1000"}))
      << "paid, then the caption card and the outcome for the message pause";
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
  // An interval of 1 keeps the strategy timer running; 0 means the turn waits for the player.
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1) << "the turn goes on";
  ASSERT_FALSE(recorder.screens.empty());
  Keep(recorder.screens.back(), "proposal-rival-outcome");
}

TEST_F(Proposals, ACallToArmsIsReadToTheSummonedPlayerWhoseClickLetsTheTurnGoOn) {
  Picks(5);
  // The lord of 鄴 holds five cities and the player's capital reaches one of them.
  const int traitor = F.ToshiKun[8];
  ASSERT_NE(traitor, rival);
  ASSERT_NE(traitor, F.MyKun);
  // Cities are moved to him until he holds five. His own cities, the rival's, the player's and
  // every lord's capital are skipped, so no lord loses his seat. CountData is then rerun for each
  // loser so their derived totals match the new owners.
  for (int c = 1; c <= velmora::kToshiLast && F.KunToshiSuu[traitor] < 5; ++c) {
    const int owner = F.ToshiKun[c];
    if (owner == traitor || owner == rival || owner == F.MyKun || F.KunHonkyo[owner] == c) continue;
    F.ToshiKun[c] = velmora::u8(traitor);
    --F.KunToshiSuu[owner];
    ++F.KunToshiSuu[traitor];
    velmora::CountData(owner);
  }
  velmora::CountData(traitor);
  ASSERT_GT(F.KunToshiSuu[traitor], 4);
  // SetUp put every city 30 apart; a distance of 0 puts the player's capital within reach of 鄴.
  F.ToshiKyori[8][F.KunHonkyo[F.MyKun]] = 0;
  F.Nen = 2;
  F.GekibunNen = 0;
  Proposes(rival, F.KunBusho[2][rival], 22);
  Mark();
  velmora::Senryakuchuu();
  EXPECT_EQ(F.Gyakuzoku, traitor);
  EXPECT_EQ(F.KunGekibun[F.MyKun], 1) << "the player is summoned";
  EXPECT_TRUE(InOrder(Events(), {"s19", "w700", "s17"})) << "the caption, then the call read";
  EXPECT_EQ(F.GameMode, velmora::kRequestCallToArms);
  // ShoriKaishi turns the pending request into its mode, which opens the window the click then
  // answers.
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 0) << "the turn waits for the player";
  velmora::ShoriKaishi();
  EXPECT_EQ(F.GameMode, velmora::kModeCallToArms);
  Keep(U.Display[0], "proposal-call-to-arms");
  Mark();
  Click(22);
  EXPECT_EQ(Events().front(), "s6");
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1) << "his turn went on to its end";
  ExpectAnswersAtHome();
}

TEST_F(Proposals, AGeneralTakenFromThePlayerTakesHisLeaveAndOneAssassinatedSaysHisLastWords) {
  Picks(5);
  const int leaver = MyGeneral(2);
  ASSERT_TRUE(velmora::IsBusho(leaver));
  // The proposer and the target are set by hand because HearRivalProposal takes the proposal
  // number directly. Its result is false when the player must read a scene and true when the turn
  // can go on.
  F.SingenBu = velmora::u8(F.KunBusho[2][rival]);
  F.SingenNow = 19;
  F.SelKun = F.MyKun;
  F.SelBu = velmora::u8(leaver);
  Mark();
  EXPECT_FALSE(velmora::HearRivalProposal(19)) << "the player must read his leave-taking";
  EXPECT_GT(velmora::FindKunBusho(F, rival, leaver), 0) << "he serves the rival";
  EXPECT_EQ(velmora::FindKunBusho(F, F.MyKun, leaver), 0);
  EXPECT_EQ(F.GameMode, velmora::kRequestGeneralLeaves);
  velmora::ShoriKaishi();
  EXPECT_EQ(F.GameMode, velmora::kModeGeneralLeaves);
  Keep(U.Display[0], "proposal-general-leaves");
  Click(22);
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);

  // Position 2 is read again because the leaver no longer serves the player.
  const int victim = MyGeneral(2);
  ASSERT_TRUE(velmora::IsBusho(victim));
  F.BuTousou[victim] = 5;  // never quick enough to escape the draw
  F.SingenNow = 6;
  F.SelKun = F.MyKun;
  F.SelBu = velmora::u8(victim);
  Mark();
  EXPECT_TRUE(velmora::HearRivalProposal(6));
  EXPECT_EQ(velmora::FindKunBusho(F, F.MyKun, victim), 0) << "he is dead";
  EXPECT_TRUE(InOrder(Events(), {"s19", "w700", "s42", "w3000"}))
      << "the caption, then his last words held three seconds";
  // The last words are the second-to-last screen; the last one comes after the three-second hold.
  ASSERT_GE(recorder.screens.size(), 2u);
  Keep(recorder.screens[recorder.screens.size() - 2], "proposal-assassinated");
}

TEST_F(Proposals, ThePlayerAdoptsOrRejectsAndTheProposerFeelsIt) {
  const struct {
    int button;
    bool adopted;
  } cases[] = {{21, true}, {22, false}};
  for (const auto& c : cases) {
    // Each case begins from a fresh fixture, so the first case's payment and discontent do not
    // carry into the second.
    SetUp();
    const int g = MyGeneral(2);
    Proposes(F.MyKun, g, 11);
    F.KunSihai[F.MyKun] = 50;
    F.BuFuman[g] = 20;
    // Advisers (BuMibun 3 or 5) feel an answer by 15, other generals by 5. Starting from 20, an
    // adopted adviser falls to 5 and a rejected one rises to 35. The base of 20 keeps the fall
    // above the zero floor.
    const bool adviser = F.BuMibun[g] == 3 || F.BuMibun[g] == 5;
    const int gold = F.KunKane[F.MyKun];
    velmora::NextSingen();
    ASSERT_EQ(F.GameMode, velmora::kRequestProposal);
    velmora::ShoriKaishi();
    ASSERT_EQ(F.GameMode, velmora::kModeProposal);
    ASSERT_EQ(F.WindowState, velmora::kWindowProposal);
    if (c.adopted) Keep(U.Display[0], "proposal-put");
    Mark();
    Click(c.button);
    const int change = adviser ? 15 : 5;
    EXPECT_EQ(F.BuFuman[g], 20 + (c.adopted ? -change : change));
    // Control rises only when the proposal is adopted.
    EXPECT_EQ(F.KunSihai[F.MyKun] > 50, c.adopted);
    EXPECT_EQ(F.KunKane[F.MyKun], gold - (c.adopted ? F.SingenHi[11] : 0));
    if (c.adopted) {
      EXPECT_TRUE(InOrder(Events(), {"w100", "w200", "s19", "w1000"}))
          << "paid, then the outcome for the message pause";
      ASSERT_GE(recorder.screens.size(), 2u);
      Keep(recorder.screens.back(), "proposal-own-outcome");
    } else {
      EXPECT_TRUE(InOrder(Events(), {"s6", "w250"}));
    }
    EXPECT_EQ(F.GameMode, velmora::kRequestBackToMap) << "no proposer left: the commands open";
  }
}

TEST_F(Proposals, General89FallsWhenHisMarkedProposalIsRejected) {
  // General 89 is appended to the player's roster, and CountData recomputes the lord's totals
  // before the proposal is forced.
  ASSERT_TRUE(velmora::AppendKunBusho(F, F.MyKun, 89));
  velmora::CountData(F.MyKun);
  Proposes(F.MyKun, 89, 11);
  F.KunSihai[F.MyKun] = 50;
  velmora::NextSingen();
  ASSERT_EQ(F.GameMode, velmora::kRequestProposal);
  F.SakasaFlg = true;  // the one draw in two that marks it
  velmora::ShoriKaishi();
  Mark();
  Click(22);
  EXPECT_TRUE(InOrder(Events(), {"s32", "s42", "w3000", "w1000"}))
      << "his fall held three seconds, the news one";
  // The fall scene is the third screen from the end, before the three-second hold and the news.
  ASSERT_GE(recorder.screens.size(), 3u);
  Keep(recorder.screens[recorder.screens.size() - 3], "proposal-ourui-falls");
  // The mark is cleared once the rejection has been handled.
  EXPECT_FALSE(F.SakasaFlg);
  EXPECT_EQ(velmora::FindKunBusho(F, F.MyKun, 89), 0) << "he left the player's service for good";
  EXPECT_EQ(F.KunSihai[F.MyKun], 50) << "nothing was carried out";
}

}  // namespace
