// Years of the real campaign played by the computer lords alone: each month's update, then every
// rival's turn (proposers drawn, policies, troops, one strategic step, the policies paid), with
// the state's rules checked after each turn. The wars they declare are left to the battle rules,
// and the player (lord 1) lets every turn pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "campaign/free_generals.h"
#include "campaign/generals_life.h"
#include "campaign/month.h"
#include "campaign/rival_policies.h"
#include "campaign/rival_strategy.h"
#include "campaign/targets.h"
#include "real_opening.h"
#include "state/form1.h"
#include "state/invariants.h"

namespace {

using namespace velmora;
using Kind = RivalStep::Kind;

TEST(RivalTurnsSoak, YearsOfRivalTurnsKeepTheStateWholeAndTheGoldWithinItsMargins) {
  StartRealGame(41);
  std::map<Kind, int> steps;
  long long lowestGold = 1LL << 40;
  for (int month = 1; month <= 8 * 12; ++month) {
    NextMonth();
    FreeGeneralsMonthClose();
    MonthlyCount();
    MonthlyEventRules();
    ChangeTurn();
    F.TurnNo = 0;
    while (!NextTurn()) {
      const int L = F.NowKun;
      if (L == F.MyKun || F.KunSeizon[L] != 1) continue;
      const std::string when = "year " + std::to_string(F.Nen) + " month " +
                               std::to_string(F.Tsuki) + " lord " + std::to_string(L);
      SetTarget(L);
      SearchSaijaku();
      KetteiSinB();
      TakokuNaisei();
      ASSERT_TRUE(SpareGold(L) > 100 || F.KunNaiseiHi[L] == 0) << when;
      TakokuHei();
      const RivalStep step = TakokuSenryaku();
      ++steps[step.kind];
      if (F.Nen == 1) {
        EXPECT_TRUE(step.kind != Kind::kWar || step.answeringCallToArms)
            << when << ": no war by choice in the first year";
      }
      // Every step pays only out of what the policies and the soldiers' pay leave, but for the
      // scheme's second hundred and the capital's thousand.
      if (step.kind == Kind::kScheme || step.kind == Kind::kSchemeOnPlayer) {
        EXPECT_GE(SpareGold(L), -100) << when;
      } else if (step.kind == Kind::kCapitalMove) {
        EXPECT_GE(F.KunKane[L], 1000) << when;
      } else {
        EXPECT_GE(SpareGold(L), 0) << when;
      }
      if (step.kind == Kind::kWar) {
        ASSERT_NE(F.ToshiKun[step.city], L) << when;
        F.KouKun = F.ShuKun = 0;  // the battle is not fought here
      }
      F.KunKane[L] -= F.KunNaiseiHi[L];
      lowestGold = std::min<long long>(lowestGold, F.KunKane[L]);
      const std::vector<std::string> broken = CheckInvariants(F);
      ASSERT_TRUE(broken.empty()) << when << ": " << broken.front();
    }
  }
  for (Kind k : {Kind::kWar, Kind::kAllianceMade, Kind::kSearch, Kind::kRest})
    EXPECT_GT(steps[k], 0) << "step kind " << int(k) << " never taken";
  std::string seen;
  for (const auto& [k, n] : steps) seen += std::to_string(int(k)) + ":" + std::to_string(n) + " ";
  RecordProperty("steps", seen);
  RecordProperty("lowestGold", std::to_string(lowestGold));
}

}  // namespace
