// A war between two computer lords as the player watches it, inside one tick of the strategy
// clock: the attack, the defender's choice, the fighting, the result, the prisoners and a lord's
// fall, then the month goes on. The scenes pass too quickly for a script's shot, so their last
// frames are kept here, beside the built game, for a look at what the player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "map/main_map.h"
#include "platform/image_io.h"
#include "screen_recorder.h"
#include "screens/war_start.h"
#include "shell/program.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/modes.h"

namespace {

using velmora::F;

struct RivalWarScenes : RecordedScenes {
};

TEST_F(RivalWarScenes, ALordFallsBeforeThePlayersEyesAndTheMonthGoesOn) {
  std::string error;
  ASSERT_TRUE(velmora::Form_Load(error)) << error;
  F.MyKun = 1;
  // A rival next door to a rival who holds one city alone, its wall almost down.
  int kou = 0, city = 0;
  for (int k = 2; k <= velmora::kKunLast && city == 0; ++k) {
    for (int c = 1; c <= velmora::kToshiLast && city == 0; ++c) {
      const int shu = F.ToshiKun[c];
      if (shu > 1 && shu != k && F.KunToshiSuu[shu] == 1 &&
          F.ToshiKyori[c][F.KunHonkyo[k]] == 0) {
        kou = k;
        city = c;
      }
    }
  }
  ASSERT_NE(city, 0);
  const int shu = F.ToshiKun[city];
  F.KunKougekiHei[kou] = 60000;
  F.KunKunrenHei[kou] = 60000;
  F.KunKane[kou] = 30000;
  velmora::ReHei(kou);
  F.ToshiJouheki[city] = 5;
  F.NowKun = velmora::i16(kou);
  F.KouKun = velmora::u8(kou);
  F.ShuKun = velmora::u8(shu);
  F.SelTo = velmora::u8(city);
  F.NaiseiWait = 1000;
  velmora::MainGamen();
  velmora::ResetMap();
  const int lords = F.TurnSuu;

  Mark();
  velmora::SentouShoriEE();

  EXPECT_EQ(F.ToshiKun[city], kou);
  EXPECT_EQ(F.KunSeizon[shu], 0);
  EXPECT_EQ(F.TurnSuu, lords - 1);
  EXPECT_EQ(F.KouKun, 0) << "the war is over";
  EXPECT_EQ(F.GameMode, velmora::kModeComputerTurns);
  EXPECT_TRUE(velmora::CheckInvariants(F).empty());
  const std::vector<std::string> events = Events();
  // The attack (17), the defender's choice (42), the fighting (26 twice), the result (17), the
  // fall after the prisoners: 2000 ms on the news.
  const std::vector<std::string> opening{"s17", "w500", "w1000"};
  EXPECT_TRUE(std::search(events.begin(), events.end(), opening.begin(), opening.end()) !=
              events.end());
  EXPECT_EQ(std::count(events.begin(), events.end(), "s26"), 2);
  EXPECT_EQ(events.back(), "w2000");
  bool warLine = false;
  for (const std::string& line : TraceLines())
    warLine = warLine || line.find("\"result\":50") != std::string::npos;
  EXPECT_TRUE(warLine) << "the trace names the war's result";

  // The strip of the attack unrolled (its seventh step), the fighting, and the fall.
  const auto& screens = recorder.screens;
  ASSERT_GE(screens.size(), 31u);
  Keep(screens[6], "rival-war-attack");
  Keep(screens[30], "rival-war-fighting");
  Keep(screens.back(), "rival-war-fall");
}

}  // namespace
