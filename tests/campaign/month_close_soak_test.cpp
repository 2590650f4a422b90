// Several campaign years of month closes over the real opening: free generals wander and appear,
// discontented generals leave, children come of age, and every month the state keeps its rules:
// no list past its bound, no general in two places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/free_generals.h"
#include "campaign/generals_life.h"
#include "campaign/month.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/launch.h"
#include "state/new_game.h"

namespace {

using namespace velmora;

TEST(MonthCloseSoak, YearsOfMonthClosesKeepTheStateWhole) {
  F = Form1{};
  Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  Launch().seed = 29;
  std::string error;
  ASSERT_TRUE(SetUpNewGame(error)) << error;
  Launch().seed.reset();
  RecountAfterNewGame();
  F.MyKun = 1;
  ChangeTurn();

  const int waitingAtStart = F.TaikiSuu, childrenAtStart = F.KobushoSuu;
  int wandered = 0, departures = 0;
  for (int month = 1; month <= 6 * 12; ++month) {
    NextMonth();
    FreeGeneralsMonthClose();
    for (int b = 1; b <= kBushoLast; ++b) wandered += F.BuIdouZumi[b];
    MonthlyCount();
    const std::vector<PersonnelEvent> events = MonthlyEventRules();
    for (const PersonnelEvent& e : events) {
      if (e.mode != kModeComingOfAge) ++departures;
      if (F.Tsuki == 1) { EXPECT_EQ(e.mode, kModeComingOfAge) << "nobody leaves in January"; }
    }
    ChangeTurn();
    const std::vector<std::string> broken = CheckInvariants(F);
    ASSERT_TRUE(broken.empty()) << "year " << int(F.Nen) << " month " << int(F.Tsuki) << ": "
                                << broken.front();
  }
  EXPECT_GT(wandered, 0);
  EXPECT_LT(F.TaikiSuu, waitingAtStart);
  EXPECT_LT(F.KobushoSuu, childrenAtStart);
  EXPECT_GT(departures, 0);
}

}  // namespace
