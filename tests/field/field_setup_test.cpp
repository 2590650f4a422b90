// The battle variables when the armies meet, and when a siege begins before or after a field
// battle: the terrain drawn from the city's pool and given back, morale, meters and the figures.
#include <gtest/gtest.h>

#include <algorithm>

#include "field/events.h"
#include "field/field_setup.h"
#include "field_battle_fixture.h"
#include "state/scenario_load.h"

namespace field_test {
namespace {

// Counts only the tiles still in the city's pool, over terrain codes 1 to 5. The tiles the armies
// stand on are left out, so each tile given back raises the count by one.
int TilesLeft(int city) {
  int n = 0;
  for (int t = 1; t <= 5; ++t) n += F.ChikeiSuu[t][city];
  return n;
}

// The morale a side's army slot gives: a lord leads with all his heart.
int MoraleOf(int bu) { return F.BuMibun[bu] == 1 ? 100 : F.BuShogun[bu] * 5 + 65; }

TEST_F(FieldBattle, AFieldBattleDrawsBothArmiesGroundAndStartsWhole) {
  Start(true);
  const int city = F.SelTo;
  // This is the pool as Start left it. Taking both armies' tiles off the reload below must give
  // this snapshot again, which shows that Start drew exactly one tile per army.
  const auto drawn = F.ChikeiSuu;
  ChikeiYomikomi(city);
  auto expected = F.ChikeiSuu;
  --expected[F.Chikei[me]][city];
  --expected[F.Chikei[rival]][city];
  EXPECT_EQ(drawn, expected) << "each army's tile is out of the pool";
  F.ChikeiSuu = drawn;
  for (int side : {me, rival}) {
    SCOPED_TRACE(side == me ? "the player" : "the rival");
    EXPECT_GE(F.Chikei[side], 1);
    EXPECT_LE(F.Chikei[side], 4);
    // A meter is its value divided by 20, plus one, so 60 gives 4. The formation's ceiling and its
    // current step both start at that figure.
    EXPECT_EQ(F.KunrenMeter[side], 60 / 20 + 1);
    EXPECT_EQ(F.JinMax[side], F.KunrenMeter[side]);
    EXPECT_EQ(F.Jin[side], F.JinMax[side]);
    for (int s = 1; s <= 9; ++s)
      if (const int bu = F.ButaiBu[s][side]) {
        EXPECT_EQ(F.ButaiJoutai[bu], 1) << "slot " << s;
      }
    for (int s = 5; s <= 8; ++s)
      if (const int bu = F.ButaiBu[s][side]) {
        EXPECT_EQ(F.IkkiTairyoku[bu], F.BuBuyuu[bu] + 4);
      }
  }
  // MoraleOf gives 100 for a lord and otherwise five times BuShogun plus 65, so generalship 3
  // gives 80 and a meter of 80 / 20 + 1 = 5.
  EXPECT_EQ(F.Shiki[rival], MoraleOf(F.ButaiBu[1][rival])) << "the defender's from his 大将";
  EXPECT_EQ(F.ShikiMeter[rival], F.Shiki[rival] / 20 + 1);
  EXPECT_EQ(F.YasenPhase, 1);
  EXPECT_EQ(F.Jikoku, 6);
  EXPECT_EQ(F.SenTurn, 1);
  EXPECT_EQ(F.Hanare, 10);
  EXPECT_EQ(F.HyoujiHei[1], 10000);
  EXPECT_EQ(F.HyoujiHei[2], 10000);
  EXPECT_EQ(F.GamenHei[rival], 4000);
}

TEST_F(FieldBattle, AnAttackerWhoHasLostSoldiersKeepsHisFiguresLaidOut) {
  Start(true);
  F.HyoujiHei[1] = 12000;
  F.HigaiKei[me] = 2000;
  // With no ground and a freshly reloaded pool, this case checks only that the first displayed
  // figure keeps the value set above despite the losses.
  F.Chikei[me] = F.Chikei[rival] = 0;
  ChikeiYomikomi(F.SelTo);
  ReWarHensuu();
  EXPECT_EQ(F.HyoujiHei[1], 12000);
}

TEST_F(FieldBattle, ASiegeGivesTheGroundBackAndTheGarrisonLosesHeartAfterBloodshed) {
  struct Case {
    const char* what;
    int kouLost, shuLost;
    int carriedMorale;  // the garrison's morale saved when a relief army came, 0 = none
    int drop;
  };
  // The drop is 40 once either side has lost soldiers, but it never takes morale below 0. A
  // carried 30 ends at 0, with a meter of 0 rather than 30 / 20 + 1.
  const Case cases[] = {
      {"no blood shed yet", 0, 0, 0, 0},
      {"the field army beaten", 0, 3000, 0, 40},
      {"the attacker hurt", 500, 0, 0, 40},
      {"a carried morale of 30 falls to 0, not below", 500, 500, 30, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(true);
    const int city = F.SelTo;
    F.HigaiKei[me] = c.kouLost;
    F.HigaiKei[rival] = c.shuLost;
    F.ShikiHikitsugi = i16(c.carriedMorale);
    F.Meirei[me] = F.Meirei[rival] = 41;
    F.HigaiNichi[me] = 100;
    F.KoujouCom = 2;
    F.SenTurn = 30;
    F.SenKeitai = 3;
    ReWarHensuu();
    EXPECT_EQ(TilesLeft(city), 10) << "both tiles back in the pool";
    EXPECT_EQ(F.Chikei[me], 1);
    EXPECT_EQ(F.Chikei[rival], 0);
    // A carried morale replaces the one from slot 9's unit. With none carried, the garrison starts
    // from MoraleOf that unit before the drop.
    const int morale = c.carriedMorale != 0 ? c.carriedMorale : MoraleOf(F.ButaiBu[9][rival]);
    EXPECT_EQ(F.Shiki[rival], morale - c.drop);
    EXPECT_EQ(F.ShikiMeter[rival], F.Shiki[rival] == 0 ? 0 : F.Shiki[rival] / 20 + 1);
    EXPECT_EQ(F.GamenHei[rival], 1000) << "the garrison's figures at most a thousand";
    EXPECT_EQ(F.Meirei[me], 0);
    EXPECT_EQ(F.Meirei[rival], 0);
    EXPECT_EQ(F.HigaiNichi[me], 0);
    EXPECT_EQ(F.KoujouCom, 0);
    EXPECT_EQ(F.SenTurn, 1);
    EXPECT_EQ(F.KoujouSaiKettei, 1);
    EXPECT_EQ(F.YasenPhase, 1);
  }
}

TEST_F(FieldBattle, ASiegeBeforeTheFieldArmyArrivesTakesNoTile) {
  Start(true);
  ChikeiYomikomi(F.SelTo);
  const auto pool = F.ChikeiSuu;
  // These values, set after the pool is reloaded, make ReWarHensuu leave the pool untouched,
  // unlike the siege cases above where both tiles return.
  F.SenKeitai = 1;
  F.SenTurn = 12;
  ReWarHensuu();
  EXPECT_EQ(F.ChikeiSuu, pool);
  EXPECT_EQ(F.Chikei[me], 1) << "the besiegers stand on the plain before the walls";
  EXPECT_EQ(F.Chikei[rival], 0);
  EXPECT_EQ(F.Shiki[rival], MoraleOf(F.ButaiBu[9][rival])) << "from the city lord";
  EXPECT_EQ(F.SenTurn, 1);
  EXPECT_EQ(F.KoujouSaiKettei, 1);
}

TEST(ChikeiKettei, DrawsOnlyTerrainWithTilesLeft) {
  F = Form1{};
  F.SelTo = 3;
  F.ChikeiSuu[3][3] = 1;  // one river tile and nothing else
  // Terrain 3 is the only one with a tile, so the draw must land on it and empty the pool.
  ChikeiKettei(1);
  EXPECT_EQ(F.Chikei[1], 3);
  EXPECT_EQ(F.ChikeiSuu[3][3], 0);
  // An emptied pool leaves the army without ground rather than drawing for ever.
  ChikeiKettei(2);
  EXPECT_EQ(F.Chikei[2], 0);
}

TEST(SearchYowa, AWingLedWorseThanTheCommander) {
  struct Case {
    int lead, left, right;  // BuShogun of slots 1, 2, 3; -1 = the slot is empty
    int weakest;
  };
  // Slot 3 is chosen whenever its rating is below slot 1's, even when slot 2 is lower still ({5,
  // 3, 4} gives 3). Slot 2 is chosen only when slot 3 is not below. Otherwise slot 1 is chosen,
  // also when slot 1 is empty.
  const Case cases[] = {
      {5, 3, 4, 3}, {5, 3, 6, 2}, {5, 6, 6, 1}, {5, 5, 5, 1},
      {5, -1, 4, 3}, {5, 3, -1, 2}, {-1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    F = Form1{};
    F.KouKun = 1;
    F.ShuKun = 2;
    const int ratings[] = {c.lead, c.left, c.right};
    for (int s = 1; s <= 3; ++s) {
      if (ratings[s - 1] < 0) continue;
      // Each slot gets unit 10s on side 2 and 10s + 1 on side 1 with the same rating, so both
      // sides must name the same slot.
      const int bu = 10 * s;
      F.ButaiBu[s][2] = u8(bu);
      F.ButaiBu[s][1] = u8(bu + 1);
      F.BuShogun[bu] = F.BuShogun[bu + 1] = i16(ratings[s - 1]);
    }
    SearchYowa();
    EXPECT_EQ(F.YowaIchi[2], c.weakest) << c.lead << " " << c.left << " " << c.right;
    EXPECT_EQ(F.YowaIchi[1], c.weakest);
  }
}

TEST(WarHensuu, EveryDayCommandStartsAvailable) {
  F = Form1{};
  WarHensuu();
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(F.YComFlg[i][1], i);
    EXPECT_EQ(F.YComFlg[i][2], i);
  }
}

}  // namespace
}  // namespace field_test
