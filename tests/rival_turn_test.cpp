// A computer lord's turn as the player lives it: his envoy's offer of alliance and the player's
// two answers, his scheme on the player's city, and the news of two rivals allied. The step is
// steered through the lord's type's table and the map's distances, so his decisions are his own.
// The scenes pass inside one tick, so each is kept beside the built game for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/drawing.h"
#include "engine/machine.h"
#include "game_fixture.h"
#include "screen_recorder.h"
#include "map/main_map.h"
#include "platform/image_io.h"
#include "scenes/turn_banners.h"
#include "screens/computer_turn.h"
#include "screens/screen.h"
#include "shell/program.h"
#include "state/form1.h"
#include "state/modes.h"

namespace {

using velmora::F;
using velmora::U;

constexpr int kMyCity = 5;

struct RivalTurn : RecordedScenes {
  int rival = 0, rivalCity = 0;  // the lord at work, with his one city
  int other = 0;                 // another rival, for an alliance between the two

  void SetUp() override {
    RecordedScenes::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();
    F.MyKun = F.ToshiKun[kMyCity];
    rival = other = 0;
    for (int k = 1; k <= velmora::kKunLast; ++k) {
      if (k == F.MyKun || F.KunSeizon[k] == 0 || F.KunBushoSuu[k] < 2) continue;
      if (rival == 0 && F.KunToshiSuu[k] == 1) rival = k;
      else if (other == 0 && F.KunToshiSuu[k] >= 1) other = k;
    }
    ASSERT_NE(rival, 0);
    ASSERT_NE(other, 0);
    rivalCity = F.KunHonkyo[rival];
    // Nobody lies within reach of his city until a case says who does.
    for (int a = 1; a <= velmora::kToshiLast; ++a)
      for (int c = 1; c <= velmora::kToshiLast; ++c) F.ToshiKyori[a][c] = 30;
    F.NowKun = velmora::i16(rival);
    F.KunKane[rival] = 20000;
    F.KunMokuhyou[rival] = 0;
    F.KunMokuhyouKotei[rival] = 0;
    F.KunGekibun[rival] = 0;
    F.SingenSuu = 0;
    F.SingenNo = 0;
    F.NaiseiWait = 1000;
    F.GameMode = velmora::kModeComputerTurns;
    F.WindowState = velmora::kWindowComputerTurns;
    velmora::ResetDisplay();
    velmora::MasuTensou(1, 0, 0, 0, 48, 36);
    velmora::RivalTurnWindow();
  }

  // His die always picks this step.
  void Picks(int step) {
    for (int r = 1; r <= 15; ++r) F.SeikakuSenryaku[r][F.KunSeikaku[rival]] = velmora::i16(step);
  }
  int Interval(velmora::Timer t) { return timers.interval(t); }
  void Click(int button) {
    F.SelCom = std::uint8_t(button);
    velmora::ClickHandler h = velmora::ClickHandlerFor(F.WindowState + button, F.GameMode);
    ASSERT_NE(h, nullptr) << "button " << button << " in mode " << F.GameMode;
    h();
  }
  // Whether `wanted` stand in this order among the events (others may come between).
  static bool InOrder(const std::vector<std::string>& events, std::vector<std::string> wanted) {
    auto at = events.begin();
    for (const std::string& w : wanted) {
      at = std::find(at, events.end(), w);
      if (at == events.end()) return false;
      ++at;
    }
    return true;
  }
  static void Keep(const plat::Surface& screen, const std::string& name) {
    const std::filesystem::path shots =
        std::filesystem::path(VELMORA_GAME_DIR).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(plat::SavePng((shots / (name + ".png")).string(), screen)) << name;
  }
};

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
