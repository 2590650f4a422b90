// A field battle with everything the generals bring to it, played through the real input path:
// 曹操 marches on 洛陽 with a large army, his strategist schemes, an officer on each side burns
// for a duel, and the battle is fought into its first night and out of it. The player adopts his
// strategist's first plan and rejects the second, tries the night command he may not use, then
// leaves the night to his commanders. The trace shows every speech with its words.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/machine.h"
#include "game_fixture.h"
#include "screens/dispatch.h"
#include "shell/program.h"
#include "shell/script_targets.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/modes.h"

namespace {

using velmora::F;

constexpr int kPlayer = 7, kDongZhuo = 8, kLuoyang = 8, kXuchang = 7;
// 荀彧, 曹操's strategist, and 楽進, his officer; 高順 rides among 董卓's officers.
constexpr int kXunYu = 36, kYueJin = 37, kGaoShun = 50;
constexpr int kStrategistSlot = 4, kOfficerSlot = 5;
constexpr int kEager = 100;

class BattleEvents : public GameFixture {
 protected:
  // 曹操 chosen, his generals' proposals silenced, and two large armies: his, bought with his
  // gold, and 董卓's in 洛陽.
  void StartAsCaoCao() {
    velmora::Launch().seed = 7;
    std::string error;
    ASSERT_TRUE(velmora::Form_Load(error)) << error;
    ASSERT_TRUE(Idle());
    for (int n : {133, 134}) {
      ASSERT_TRUE(ClickCommand(n));
      ASSERT_TRUE(Idle());
    }
    F.BuSingen = {};
    ASSERT_TRUE(ClickCity(kXuchang));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ClickCommand(17));
    ASSERT_TRUE(Idle());
    ASSERT_EQ(F.GameMode, 0) << "his first turn";
    F.KunKane[kPlayer] = 30000;
    F.KunKougekiHei[kPlayer] = 60000;
    F.KunKougekiHei[kDongZhuo] = 60000;
    F.KunShubiHei[kDongZhuo] = 30000;
  }

  // The war on 洛陽: a commander, a wing, every soldier and arrows, and the army sent out; the
  // battle's first question to the player.
  void MarchOnLuoyang() {
    ASSERT_TRUE(ClickCommand(1));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ClickCity(kLuoyang));
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ClickCommand(17));
    ASSERT_TRUE(Idle());
    for (int n : {54, 69, 53}) {
      ASSERT_TRUE(ClickCommand(n));
      ASSERT_TRUE(Idle());
    }
    for (int i = 0; i < 6; ++i) ClickCommand(60);
    for (int n : {64, 65}) ClickCommand(n);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ClickCommand(51));
    ASSERT_TRUE(Idle());
  }

  // His strategist, rated `gunshi`, who knows only 士気減大 (a plan that is always possible and
  // never short of time), and an eager officer on each side.
  void BringTheGenerals(int gunshi) {
    F.ButaiBu[kStrategistSlot][kPlayer] = kXunYu;
    F.BuGunshi[kXunYu] = velmora::i16(gunshi);
    for (int s = 1; s <= 20; ++s) F.BuKeiryaku[s][kXunYu] = 6;
    F.ButaiBu[kOfficerSlot][kPlayer] = kYueJin;
    F.IkkiTairyoku[kYueJin] = velmora::i16(F.BuBuyuu[kYueJin] + 4);
    F.IkkiYoku[kYueJin] = kEager;
    ASSERT_EQ(F.ButaiBu[kOfficerSlot][kDongZhuo], kGaoShun);
    F.IkkiYoku[kGaoShun] = kEager;
  }

  struct Played {
    int adopted = 0, rejected = 0, proposals = 0;
    bool nightRefused = false, nightAnswered = false;
  };

  // The battle answered until the first night is over: continue where he may, else a new
  // tactic; the first plan adopted and every later one rejected; at night 205 first, then 206.
  Played PlayIntoTheSecondDay() {
    Played p;
    for (int answers = 0; answers < 400; ++answers) {
      EXPECT_TRUE(Idle()) << "the battle never waited, in mode " << F.GameMode;
      switch (F.GameMode) {
        case velmora::kModeBattleOrders:
          if (p.nightAnswered && F.YasenPhase <= 950) return p;
          ClickCommand(F.YComFlg[2][1] != 12 ? 202 : 203);
          break;
        case velmora::kModeStrategistPlan:
          ++p.proposals;
          if (p.adopted == 0) {
            ++p.adopted;
            ClickCommand(219);
          } else {
            ++p.rejected;
            ClickCommand(220);
          }
          break;
        case velmora::kModeNightOrders:
          if (!p.nightRefused) {
            p.nightRefused = true;
            ClickCommand(205);
            EXPECT_TRUE(Idle());
            EXPECT_EQ(F.GameMode, velmora::kModeNightOrders) << "205 is refused; he is asked again";
          }
          p.nightAnswered = true;
          ClickCommand(206);
          break;
        default:
          ADD_FAILURE() << "the battle waits in mode " << F.GameMode;
          return p;
      }
    }
    ADD_FAILURE() << "the first night never ended";
    return p;
  }

  // The speeches of the trace: their modes, and those shown without words.
  struct Speeches {
    std::set<int> modes;
    std::vector<std::string> wordless;
  };
  Speeches TracedSpeeches() {
    Speeches s;
    for (const std::string& line : TraceLines()) {
      if (line.find("\"ev\":\"speech\"") == std::string::npos) continue;
      s.modes.insert(std::stoi(line.substr(line.find("\"mode\":") + 7)));
      if (line.find("\"lines\":[]") != std::string::npos) s.wordless.push_back(line);
    }
    return s;
  }
};

TEST_F(BattleEvents, StrategistsSchemeOfficersDuelAndTheNightIsFought) {
  StartAsCaoCao();
  MarchOnLuoyang();
  ASSERT_EQ(F.GameMode, velmora::kModeBattleOrders) << "the battle's first question";
  BringTheGenerals(6);
  const Played p = PlayIntoTheSecondDay();

  EXPECT_EQ(p.adopted, 1);
  EXPECT_GE(p.rejected, 1) << "a second plan was proposed and rejected";
  EXPECT_TRUE(p.nightRefused);
  EXPECT_TRUE(p.nightAnswered);
  EXPECT_GT(F.YoruSakusen[kPlayer], 0) << "his commander chose a night plan";
  EXPECT_GT(F.YoruSakusen[kDongZhuo], 0);

  const Speeches s = TracedSpeeches();
  for (int mode : {501, 502, 906, 999, 504, 503})
    EXPECT_TRUE(s.modes.count(mode)) << "no speech of mode " << mode;
  EXPECT_TRUE(s.modes.count(505) && s.modes.count(506)) << "the duel was called and accepted";
  const auto spoke = [&](int first, int last) {
    for (int m = first; m <= last; ++m)
      if (s.modes.count(m)) return true;
    return false;
  };
  EXPECT_TRUE(spoke(751, 759)) << "the duel's rounds";
  EXPECT_TRUE(spoke(801, 804)) << "his commander's night plan";
  EXPECT_TRUE(spoke(811, 814)) << "the enemy's night plan";
  EXPECT_TRUE(spoke(601, 662)) << "orders";
  for (const std::string& w : s.wordless) ADD_FAILURE() << "a speech without words: " << w;
}

// A strategist who cannot scheme (rated 0) never proposes a plan, however long the battle runs.
TEST_F(BattleEvents, AStrategistRatedZeroNeverProposes) {
  StartAsCaoCao();
  MarchOnLuoyang();
  ASSERT_EQ(F.GameMode, velmora::kModeBattleOrders);
  BringTheGenerals(0);
  const Played p = PlayIntoTheSecondDay();
  EXPECT_EQ(p.proposals, 0);
  EXPECT_TRUE(p.nightAnswered);
  EXPECT_FALSE(TracedSpeeches().modes.count(906));
}

}  // namespace
