// The codes that end a field battle or a siege, and the end chains that follow them: the
// loser's speech, the prisoners, the winner's speech and the last click.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "field/battle_end.h"
#include "field/steps.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace {

using namespace velmora;

constexpr int kPlayer = 1, kRival = 2, kCity = 5;

void War(bool playerAttacks, int keitai) {
  F = Form1{};
  F.MyKun = kPlayer;
  F.KouKun = u8(playerAttacks ? kPlayer : kRival);
  F.ShuKun = u8(playerAttacks ? kRival : kPlayer);
  F.TekiKun = kRival;
  F.SenKeitai = i16(keitai);
  F.SelTo = kCity;
  F.ToshiJouheki[kCity] = 300;
  for (int k : {kPlayer, kRival}) {
    F.ShutsuHei[k] = 5000;
    F.Shiki[k] = 60;
  }
}

TEST(BattleEnd, ZenmetsuCheckNamesTheBeatenSideTheDefenderFirst) {
  struct Case {
    const char* what;
    bool playerAttacks;
    int keitai;
    int kouHei, kouShiki, shuHei, shuShiki, wall;
    int code;
  };
  const Case cases[] = {
      {"both stand", true, 2, 5000, 60, 5000, 60, 300, 0},
      {"the defender's army gone", true, 2, 5000, 60, 0, 60, 300, 32},
      {"the defender's heart gone", false, 2, 5000, 60, 5000, 0, 300, 2},
      {"the attacker's army gone", true, 2, 0, 60, 5000, 60, 300, 22},
      {"the attacker's heart gone", false, 2, 5000, 0, 5000, 60, 300, 12},
      {"both beaten: the defender's defeat", true, 2, 0, 0, 0, 0, 300, 32},
      {"both beaten, the computer attacking", false, 2, 0, 60, 0, 60, 300, 2},
      {"a wall down in a siege of kind 1", true, 1, 5000, 60, 5000, 60, 0, 31},
      {"the garrison gone in kind 3", false, 3, 5000, 60, 0, 60, 300, 3},
      {"morale does not end a siege", true, 3, 5000, 0, 5000, 0, 300, 0},
      {"the besiegers gone", true, 3, 0, 60, 5000, 60, 300, 23},
      {"the computer's besiegers gone", false, 1, 0, 60, 5000, 60, 300, 11},
  };
  for (const Case& c : cases) {
    War(c.playerAttacks, c.keitai);
    F.ShutsuHei[F.KouKun] = c.kouHei;
    F.Shiki[F.KouKun] = i16(c.kouShiki);
    F.ShutsuHei[F.ShuKun] = c.shuHei;
    F.Shiki[F.ShuKun] = i16(c.shuShiki);
    F.ToshiJouheki[kCity] = i16(c.wall);
    EXPECT_EQ(ZenmetsuCheck(), c.code) << c.what;
  }
}

TEST(BattleEnd, RetreatTimeOutAndAnnihilationCodes) {
  struct Case {
    bool playerAttacks;
    int keitai;
    int playerRetreats, computerRetreats, timeOut;
    int playersPlanWins, computersPlanWins;
  };
  const Case cases[] = {
      {true, 2, 27, 37, 72, 81, 83},
      {false, 2, 7, 17, 62, 82, 84},
      {true, 3, 27, 37, 71, 81, 83},
      {false, 1, 7, 17, 61, 82, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.playerAttacks ? "attacking" : "defending") << ", kind "
                                    << c.keitai);
    War(c.playerAttacks, c.keitai);
    EXPECT_EQ(Taikyaku(kPlayer), c.playerRetreats);
    EXPECT_EQ(Taikyaku(kRival), c.computerRetreats);
    EXPECT_EQ(Jikangire(), c.timeOut);
    // A plan's annihilation: the chain of the winner, 400 for the attacker and 300 for the
    // defender.
    for (const int acting : {kPlayer, kRival}) {
      F.KoudouKun = u8(acting);
      const int code = ZenmetsuCheck2();
      EXPECT_EQ(code, acting == kPlayer ? c.playersPlanWins : c.computersPlanWins);
      const bool attackerWins = (acting == kPlayer) == c.playerAttacks;
      EXPECT_EQ(F.YasenStep, attackerWins ? 400 : 300) << "code " << code;
    }
  }
}

// A general with no ratings at all cannot get away after a retreat or a plan's annihilation.
void Captive(int slot, int side, int bu) {
  F.ButaiBu[slot][side] = u8(bu);
  F.BuMibun[bu] = 4;
  F.BuShogun[bu] = F.BuGunshi[bu] = F.BuBuyuu[bu] = 0;
}

struct Shown {
  int step;
  int senKekka;
};

// The step machine called as the field timer calls it, until the battle waits for its last
// click: the step each call stopped at, with the result code then.
std::vector<Shown> PlayChain(int loser) {
  Captive(2, loser, 120);
  Captive(6, loser, 121);
  std::vector<Shown> shown;
  for (int t = 0; t < 20 && (shown.empty() || shown.back().step != 226); ++t) {
    NextYS();
    shown.push_back({F.YasenStep, F.SenKekka});
  }
  return shown;
}

TEST(BattleEnd, TheEndChainsTakePrisonersBetweenTheLosersAndTheWinnersSpeech) {
  struct Case {
    const char* what;
    int acting;     // the side whose step decides
    bool planWins;  // a plan's annihilation (step 60) rather than the player's retreat (11)
    std::vector<Shown> shown;
    int shouri;
  };
  // The player attacks. The computer takes his captives one at a time, each shown.
  const Case cases[] = {
      {"the player retreats: 200", kPlayer, false,
       {{201, 27}, {203, 27}, {203, 27}, {225, 27}, {226, 27}}, kRival},
      {"the computer's plan wipes him out: 300", kRival, true,
       {{301, 83}, {303, 83}, {303, 83}, {325, 83}, {226, 83}}, kRival},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    War(true, 2);
    F.KoudouKun = u8(c.acting);
    if (c.planWins) {
      F.KeiryakuZenmetsu = true;
      F.YasenStep = 60;
    } else {
      F.YasenStep = 11;
      F.KoujouCom = 1;
    }
    const std::vector<Shown> shown = PlayChain(kPlayer);
    ASSERT_EQ(shown.size(), c.shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].step, c.shown[i].step) << "call " << i;
      EXPECT_EQ(shown[i].senKekka, c.shown[i].senKekka) << "call " << i;
    }
    EXPECT_EQ(F.ShouriKun, c.shouri);
    EXPECT_EQ(F.HokakuSuu[c.shouri], 2);
    EXPECT_EQ(F.HokakuBu[1][c.shouri], 120);
    EXPECT_EQ(F.HokakuBu[2][c.shouri], 121);
    EXPECT_EQ(F.ButaiBu[2][kPlayer], 0);
    NextYS();
    EXPECT_EQ(F.YasenStep, 226) << "the battle waits for the last click";
  }
}

TEST(BattleEnd, AnAttackersPlanWinConvertsItsCodeAroundThePrisoners) {
  // The player's plan wins his attack on the rival's last city: 81 becomes 50 at once, the
  // captures see 81, and 50 stands afterwards.
  int withCaptures = 0;
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Rng().Seed(seed);
    War(true, 2);
    F.KunHonkyo[kRival] = kCity;
    F.KunToshiSuu[kRival] = 1;
    F.KoudouKun = kPlayer;
    F.KeiryakuZenmetsu = true;
    F.YasenStep = 60;
    const std::vector<Shown> shown = PlayChain(kRival);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front().step, 401);
    EXPECT_EQ(shown.front().senKekka, 50) << "converted before the loser speaks";
    for (std::size_t i = 1; i + 2 < shown.size(); ++i) {
      EXPECT_EQ(shown[i].step, 404) << "the player takes his prisoners at once";
      EXPECT_EQ(shown[i].senKekka, 81) << "the prisoners see the plan's code";
    }
    EXPECT_EQ(shown[shown.size() - 2].step, 450);
    EXPECT_EQ(shown[shown.size() - 2].senKekka, 50);
    EXPECT_EQ(shown.back().step, 226);
    EXPECT_EQ(F.SenKekkaKae, 81);
    EXPECT_EQ(F.ShouriKun, kPlayer);
    if (shown.size() == 4) ++withCaptures;
  }
  EXPECT_GT(withCaptures, 0) << "the seeds must show a capture";
}

}  // namespace
