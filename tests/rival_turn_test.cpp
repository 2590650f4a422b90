// A computer lord's turn as the player lives it: his envoy's offer of alliance and the player's
// two answers, his scheme on the player's city, and the news of two rivals allied. The step is
// steered through the lord's type's table and the map's distances, so his decisions are his own.
// The scenes pass inside one tick, so each is kept beside the built game for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "rival_turn_fixture.h"
#include "screens/computer_turn.h"
#include "shell/program.h"

namespace {

using velmora::F;
using velmora::U;

TEST_F(RivalTurn, AnEnvoysOfferWaitsForThePlayerWhoseAnswerAloneMovesTheGold) {
  const struct {
    int button;
    bool accepted;
    int sound;
  } cases[] = {{21, true, 16}, {22, false, 6}};
  for (const auto& c : cases) {
    SetUp();
    Picks(2);
    F.ToshiKyori[rivalCity][F.KunHonkyo[F.MyKun]] = 0;  // the player alone is near enough
    Mark();
    velmora::Senryakuchuu();
    EXPECT_TRUE(InOrder(Events(), {"w200", "s19", "w20", "s17", "w20"}))
        << "a pause, the envoy's strip unrolled, then his window rising";
    EXPECT_EQ(Interval(velmora::SenryakuTimer), 0) << "the month waits for the answer";
    EXPECT_EQ(F.GameMode, velmora::kRequestRivalAllianceOffer);
    EXPECT_EQ(F.SelKun, F.MyKun);
    const int gift = F.Kingaku;
    EXPECT_EQ(gift, 300 * F.KunToshiSuu[F.MyKun]);
    if (c.accepted) Keep(U.Display[0], "rival-envoy-offer");

    velmora::ShoriKaishi();
    EXPECT_EQ(F.GameMode, velmora::kModeRivalAllianceOffer);
    EXPECT_EQ(F.WindowState, velmora::kWindowComputerTurns);
    const int hisGold = F.KunKane[rival], myGold = F.KunKane[F.MyKun];
    Mark();
    Click(c.button);
    EXPECT_EQ(Events().front(), "s" + std::to_string(c.sound));
    EXPECT_EQ(F.KunKane[rival], hisGold - (c.accepted ? gift : 0));
    EXPECT_EQ(F.KunKane[F.MyKun], myGold + (c.accepted ? gift : 0));
    EXPECT_EQ(F.Doumei[rival][F.MyKun] + F.Doumei[F.MyKun][rival], c.accepted ? 2 : 0);
    if (c.accepted) {
      EXPECT_TRUE(InOrder(Events(), {"s16", "w1000"})) << "the news held for the message pause";
    }
    EXPECT_EQ(Interval(velmora::SenryakuTimer), 1) << "the month goes on";
    EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
    EXPECT_EQ(F.WindowState, velmora::kWindowComputerTurns);
    EXPECT_EQ(F.SenryakuCount, 0);
  }
}

TEST_F(RivalTurn, HisSchemeOnThePlayerIsShownHeldAndTakenAway) {
  Picks(4);
  const int target = F.KunHonkyo[F.MyKun];
  F.KunMokuhyou[rival] = velmora::u8(target);
  F.ToshiJouheki[target] = 60;
  if (F.KunToshiHei[F.MyKun] < 1) F.KunToshiHei[F.MyKun] = 1;  // a raid or the walls: either strikes
  for (int i = 1; i <= F.KunBushoSuu[rival]; ++i) F.BuKousaku[F.KunBusho[i][rival]] = 10;
  Mark();
  velmora::Senryakuchuu();
  const std::vector<std::string> events = Events();
  EXPECT_TRUE(InOrder(events, {"w250", "w1500"})) << "shown after a pause, then held";
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1);
  ASSERT_GE(recorder.screens.size(), 2u);
  Keep(recorder.screens[recorder.screens.size() - 1], "rival-scheme-on-player");
  // The held message is gone from the screen when the turn goes on.
  Keep(U.Display[0], "rival-scheme-map-restored");
  EXPECT_TRUE(U.Display[0].pixels() != recorder.screens.back().pixels());
}

TEST_F(RivalTurn, TwoRivalsAlliedAreNewsWithTheirCaptionCard) {
  Picks(2);
  F.ToshiKyori[rivalCity][F.KunHonkyo[other]] = 0;
  F.BuJintoku[F.KunBu[rival]] = 10;  // a lord of his virtue is not turned down
  F.KunHeiryoku[other] = 0;
  const int hisGold = F.KunKane[other];
  Mark();
  velmora::Senryakuchuu();
  EXPECT_EQ(F.Doumei[rival][other], 1);
  EXPECT_EQ(F.KunKane[other], hisGold + F.Kingaku) << "the gift reaches the partner";
  EXPECT_TRUE(InOrder(Events(), {"w250", "s19", "w700", "w300", "w1000"}))
      << "a pause, the caption card, then the news for the message pause";
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
  EXPECT_EQ(Interval(velmora::SenryakuTimer), 1);
  ASSERT_FALSE(recorder.screens.empty());
  Keep(recorder.screens.back(), "rivals-allied");
}

}  // namespace
