// The judgement of a day of a battle between two computer lords, and the split of its losses.
#include <gtest/gtest.h>

#include "state/conventions.h"
#include "state/form1.h"
#include "war/rival_battle.h"

namespace {

using namespace velmora;

constexpr int kKou = 1, kShu = 2, kCity = 5, kOtherCity = 6;

struct Day {
  const char* what;
  int keitai;            // 2 field, 1 or 3 siege
  int day;
  int kouHei, kouLost;   // the attacker's army left, and lost in all
  int shuHei, shuLost;
  int wall;
  bool capital;          // the city is the defender's capital
  int code;              // the day's result: ZenmetsuCheckEE, else TaikyakuHandan
};

constexpr Day kDays[] = {
    {"both armies gone in the field: the attacker's end is checked first", 2, 12, 0, 9000, 0, 9000,
     300, false, 12},
    {"both gone in a siege of kind 3", 3, 12, 0, 9000, 0, 0, 300, false, 13},
    {"the defender's army wiped out on day 12", 2, 12, 8000, 1000, 0, 5000, 300, false, 2},
    {"the defender's army wiped out on day 30: time is up, the city stands", 2, 30, 8000, 1000,
     0, 5000, 300, false, 62},
    {"the wall down", 1, 14, 8000, 1000, 3000, 0, 0, false, 1},
    {"the garrison gone", 3, 14, 8000, 1000, 0, 0, 200, false, 3},
    {"day 30 in the field", 2, 30, 8000, 1000, 5000, 1000, 300, false, 62},
    {"day 30 at the walls", 3, 30, 8000, 1000, 5000, 0, 300, false, 61},
    {"10000 left after 12000 lost gives up the siege", 3, 9, 10000, 12000, 5000, 0, 300, false,
     18},
    {"the same in a siege of kind 1", 1, 9, 10000, 12000, 5000, 0, 300, false, 16},
    {"unless the wall fell the same day", 3, 9, 10000, 12000, 5000, 0, 0, false, 3},
    {"a beaten attacker leaves the field", 2, 9, 4000, 6000, 9000, 2000, 300, false, 17},
    {"a field army outnumbered withdraws into its city", 2, 9, 9000, 1000, 4000, 3000, 300, false,
     2},
    {"but never from its capital", 2, 9, 9000, 1000, 4000, 3000, 300, true, 0},
};

TEST(RivalBattleDay, EndsWithTheCodeOfItsFirstCheckThatHolds) {
  for (const Day& d : kDays) {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.SelTo = kCity;
    F.KunHonkyo[kShu] = u8(d.capital ? kCity : kOtherCity);
    F.SenKeitai = i16(d.keitai);
    F.SenNichi = u8(d.day);
    F.ShutsuHei[kKou] = d.kouHei;
    F.HigaiKei[kKou] = d.kouLost;
    F.ShutsuHei[kShu] = d.shuHei;
    F.HigaiKei[kShu] = d.shuLost;
    F.ToshiJouheki[kCity] = i16(d.wall);
    int code = ZenmetsuCheckEE();
    if (code == 0) code = TaikyakuHandan();
    EXPECT_EQ(code, d.code) << d.what;
  }
}

TEST(RivalBattleDay, SplitsLossesIntoPrisonersWoundedAndDead) {
  struct Split { int keitai, prisoners, wounded, dead; };
  for (const Split s : {Split{2, 199, 199, 601}, Split{3, 0, 199, 800}}) {
    F = Form1{};
    F.KouKun = kKou;
    F.ShuKun = kShu;
    F.SenKeitai = i16(s.keitai);
    F.HigaiNichi[kKou] = 999;
    SishaFuriwake();
    EXPECT_EQ(F.HoryoHei[kShu], s.prisoners) << "kind " << s.keitai;
    EXPECT_EQ(F.FushouKei[kKou], s.wounded) << "kind " << s.keitai;
    EXPECT_EQ(F.SishaKei[kKou], s.dead) << "kind " << s.keitai;
    EXPECT_EQ(F.HigaiNichi[kKou], 0);
  }
}

// The attacker arrives on day 11 and besieges the city; the defender's field army, 11 days
// away, joins the day after its march (day 12) and the battle moves into the field, where an
// army of nobody is beaten at once.
TEST(RivalBattleDays, TheDefendersArmyJoinsTheDayAfterItsMarch) {
  F = Form1{};
  Rng().Seed(9);
  F.KouKun = kKou;
  F.ShuKun = kShu;
  F.SelTo = kCity;
  F.KunHonkyo[kShu] = kOtherCity;
  F.SenKyori[kKou] = 10;
  F.SenKyori[kShu] = 11;
  F.SenKeitai = 1;
  F.ShutsugekiFlg = true;
  F.ShutsuHei[kKou] = 20000;
  F.ShutsuHei[kShu] = 3000;  // the garrison, while the field army marches
  F.RoujouHei[kShu] = 3000;
  F.GoryuuHei[kShu] = 0;
  F.ToshiJouheki[kCity] = 400;
  F.Shiki[kKou] = F.Kunren[kKou] = 80;

  EXPECT_EQ(KousenDays(1), 2);
  EXPECT_EQ(F.SenNichi, 12);
  EXPECT_EQ(F.SenKeitai, 2);
  EXPECT_EQ(F.SenTurn, 1) << "the days are counted again from the army's arrival";
  EXPECT_TRUE(F.GoryuuFlg);
  EXPECT_EQ(F.RoujouHei[kShu], 3000) << "the garrison lost nobody at the walls";
  EXPECT_LT(F.ToshiJouheki[kCity], 400) << "day 11 battered the wall";
  EXPECT_GT(F.HigaiKei[kKou], 0);
}

}  // namespace
