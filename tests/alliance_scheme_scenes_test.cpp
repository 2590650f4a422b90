// The pace of the alliance's negotiation and of the scheme carried out, answer by answer: the
// panel and its seven knocks, the outcome's sound and the pause it stands for, all inside the one
// click. The screens they show pass too quickly for a script's shot, so each is kept here, beside
// the built game, for a look at what the player sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "draw/drawing.h"
#include "game_fixture.h"
#include "screen_recorder.h"
#include "map/main_map.h"
#include "platform/image_io.h"
#include "screens/alliance_dialogs.h"
#include "screens/scene_presenter.h"
#include "screens/scheme_dialogs.h"
#include "shell/program.h"
#include "state/modes.h"

namespace {

using velmora::F;
using velmora::U;

constexpr int kMyCity = 5;

struct CommandScenes : RecordedScenes {
  int partnerCity = 0, partner = 0, volunteer = 0;

  void SetUp() override {
    RecordedScenes::SetUp();
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    velmora::MainGamen();
    F.MyKun = F.ToshiKun[kMyCity];
    F.NowKun = F.MyKun;
    for (int c = 1; c <= velmora::kToshiLast && partnerCity == 0; ++c)
      if (F.ToshiKun[c] != 0 && F.ToshiKun[c] != F.MyKun) partnerCity = c;
    partner = F.ToshiKun[partnerCity];
    volunteer = F.KunBusho[2][F.MyKun];
    F.KunKane[F.MyKun] = 5000;
    F.KunNaiseiHi[F.MyKun] = 0;
    F.NaiseiWait = 1000;
    velmora::ResetDisplay();
    velmora::MasuTensou(1, 0, 0, 0, 48, 36);
  }

  // The panel rising (19, twelve steps), seven knocks 480 ms apart, 500 ms, then the outcome's
  // sound and the strategy message's pause.
  static std::vector<std::string> PanelThen(std::vector<std::string> before, int outcomeSound) {
    before.push_back("s19");
    for (int i = 0; i < 12; ++i) before.push_back("w20");
    for (int i = 0; i < 7; ++i) {
      before.push_back("s15");
      before.push_back("w480");
    }
    before.push_back("w500");
    before.push_back("s" + std::to_string(outcomeSound));
    before.push_back("w1000");
    return before;
  }

};

TEST_F(CommandScenes, TheNegotiationKnocksSevenTimesThenAnswers) {
  const struct {
    const char* shot;
    bool accepted;
  } cases[] = {{"alliance-accepted", true}, {"alliance-refused", false}};
  for (const auto& c : cases) {
    SetUp();
    F.SelKun = velmora::u8(partner);
    F.Kingaku = velmora::i16(300 * F.KunToshiSuu[partner]);
    F.BuJintoku[F.KunBu[F.MyKun]] = 10;
    if (!c.accepted) {
      F.TurnSuu = 3;
      F.KunMokuhyou[partner] = kMyCity;
    }
    F.GameMode = velmora::kModeConfirmAlliance;
    F.SelCom = 17;
    Mark();
    velmora::AnswerAlliance();
    EXPECT_EQ(Events(), PanelThen({}, c.accepted ? 16 : 32)) << c.shot;
    EXPECT_EQ(F.Doumei[F.MyKun][partner], c.accepted ? 1 : 0) << c.shot;
    ASSERT_GE(recorder.screens.size(), 2u);
    if (c.accepted) Keep(recorder.screens[recorder.screens.size() - 2], "alliance-negotiating");
    Keep(recorder.screens.back(), c.shot);
  }

  // A rival's offer the player accepted on the rival's turn names the rival at work over the map.
  SetUp();
  F.NowKun = velmora::i16(partner);
  F.GameMode = velmora::kModeAllianceAccepted;
  velmora::Enshutsu();
  Keep(U.Display[0], "alliance-offer-accepted");
}

TEST_F(CommandScenes, ASchemeIsPaidForThenCarriedOutWhateverComesOfIt) {
  const struct {
    const char* shot;
    int skill, mibun, outcome, sound;
  } cases[] = {
      {"scheme-raid", 10, 2, velmora::kModeSchemeRaid, 16},
      {"scheme-walls", 10, 3, velmora::kModeSchemeWallDamage, 16},
      {"scheme-failed", 0, 2, velmora::kModeSchemeFailed, 32},
  };
  for (const auto& c : cases) {
    SetUp();
    F.SelTo = velmora::u8(partnerCity);
    F.SelKun = velmora::u8(partner);
    F.Kousakusha[1] = velmora::u8(volunteer);
    F.KousakushaNo = 1;
    F.BuKousaku[volunteer] = velmora::u8(c.skill);
    F.BuMibun[volunteer] = velmora::u8(c.mibun);
    F.GameMode = velmora::kModeSchemeVolunteer;
    F.SelCom = 21;
    Mark();
    velmora::AnswerVolunteer();
    // Sent (5), the gold counter's two ticks for 100 gold, then the scheme under way.
    EXPECT_EQ(Events(), PanelThen({"s5", "s4", "w20", "s4", "w20"}, c.sound)) << c.shot;
    EXPECT_EQ(F.KunKane[F.MyKun], 4900) << c.shot;
    EXPECT_EQ(F.GameMode, c.outcome) << "the outcome is the mode machine's request";
    ASSERT_GE(recorder.screens.size(), 2u);
    if (c.outcome == velmora::kModeSchemeRaid)
      Keep(recorder.screens[recorder.screens.size() - 2], "scheme-under-way");
    Keep(recorder.screens.back(), c.shot);
  }

  // A rival's raid on the player's own city is told from the victim's side.
  SetUp();
  F.NowKun = velmora::i16(partner);
  F.SelKun = F.MyKun;
  F.SelTo = kMyCity;
  F.GameMode = velmora::kModeSchemeRaid;
  velmora::Enshutsu();
  Keep(U.Display[0], "scheme-raided");
}

}  // namespace
