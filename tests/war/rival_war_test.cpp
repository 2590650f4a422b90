// A whole war between two computer lords from the real opening of a new game.
#include <gtest/gtest.h>

#include <map>

#include "campaign/real_opening.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/invariants.h"
#include "state/war_fields.h"
#include "war/rival_battle.h"
#include "war/rival_war.h"

namespace {

using namespace velmora;

// Where every general is: 1 + lord for a roster, 20 free, 21 waiting, 22 a child, 0 nowhere.
std::map<int, int> Places() {
  std::map<int, int> at;
  for (int k = 1; k <= kKunLast; ++k)
    for (int p = 1; p <= F.KunBushoSuu[k]; ++p) at[F.KunBusho[p][k]] = 1 + k;
  for (int c = 1; c <= kToshiLast; ++c)
    for (int p = 1; p <= F.ZaiyaSuu[c]; ++p) at[F.Zaiya[p][c]] = 20;
  for (int p = 1; p <= F.TaikiSuu; ++p) at[F.Taiki[p]] = 21;
  for (int p = 1; p <= F.KobushoSuu; ++p) at[F.Kobusho[p]] = 22;
  return at;
}

int Total(int k) { return F.KunKougekiHei[k] + F.KunShubiHei[k]; }

// A strong rival `kou` against a rival holding a city `city` next to his capital, its wall
// almost down: the attacker cannot fail to take it.
struct War { int kou, shu, city; };

War NextDoorWar(bool lastCity) {
  for (int kou = 2; kou <= kKunLast; ++kou) {
    for (int c = 1; c <= kToshiLast; ++c) {
      const int shu = F.ToshiKun[c];
      if (shu == 0 || shu == kou || shu == F.MyKun || F.KunSeizon[kou] != 1) continue;
      if (F.ToshiKyori[c][F.KunHonkyo[kou]] != 0) continue;
      if ((F.KunToshiSuu[shu] == 1) != lastCity || (!lastCity && c == F.KunHonkyo[shu])) continue;
      return {kou, shu, c};
    }
  }
  return {};
}

void Arm(const War& w) {
  F.KunKougekiHei[w.kou] = 60000;
  F.KunKane[w.kou] = 30000;
  F.KunKunrenHei[w.kou] = 60000;
  ReHei(w.kou);
  CountHeiryoku(w.kou);
  F.ToshiJouheki[w.city] = 5;
  F.KouKun = u8(w.kou);
  F.ShuKun = u8(w.shu);
  F.SelTo = u8(w.city);
  F.NowKun = i16(w.kou);
}

TEST(RivalWar, TheAttackerTakesACityAndEveryoneIsAccountedFor) {
  StartRealGame(21);
  const War w = NextDoorWar(false);
  ASSERT_NE(w.kou, 0) << "the opening has two rivals side by side";
  Arm(w);
  const auto before = Places();
  const int kouTotal = Total(w.kou);

  SentouJunbiEE();
  const int code = Kousenchuu();
  const int kouLost = F.HigaiKei[w.kou];
  const RivalWarOutcome out = SengoShoriEE();
  ClearWarHensuu();

  EXPECT_EQ(code, 52);
  EXPECT_EQ(out.code, 52);
  EXPECT_TRUE(out.cityTaken);
  EXPECT_EQ(F.ToshiKun[w.city], w.kou);
  EXPECT_EQ(out.fallenLord, 0);
  // The attacker's troops come home but for those he lost; none of his captured soldiers are
  // kept after a conquest.
  EXPECT_EQ(Total(w.kou), kouTotal - kouLost);
  EXPECT_GT(kouLost, 0);
  EXPECT_LE(Total(w.shu), (F.KunKibo[w.shu]) * 1000) << "the loser keeps what his land holds";

  // Every general is where he was, or went with his fate as a prisoner.
  auto after = Places();
  for (const PrisonerFate& p : out.prisoners) {
    const int shouldBe = p.mode == 41 ? 1 + p.captor : p.mode == 43 ? 0 : 1 + w.shu;
    EXPECT_EQ(after.count(p.general) ? after[p.general] : 0, shouldBe) << "general " << p.general;
    after.erase(p.general);
  }
  for (const auto& [bu, place] : before) {
    bool prisoner = false;
    for (const PrisonerFate& p : out.prisoners) prisoner = prisoner || p.general == bu;
    if (!prisoner) {
      EXPECT_EQ(after[bu], place) << "general " << bu;
    }
  }
  EXPECT_EQ(CheckInvariants(F), std::vector<std::string>{});
}

TEST(RivalWar, ALordWhoLosesHisLastCityLeavesTheGame) {
  StartRealGame(21);
  const War w = NextDoorWar(true);
  ASSERT_NE(w.kou, 0) << "the opening has a one-city rival next to another";
  Arm(w);
  const int lords = F.TurnSuu;
  int generals = 0;
  for (int p = 2; p <= F.KunBushoSuu[w.shu]; ++p) ++generals;
  const int waiting = F.TaikiSuu;

  const RivalWarOutcome out = RivalWar();

  EXPECT_EQ(out.code, 50);
  EXPECT_EQ(out.fallenLord, w.shu);
  EXPECT_EQ(F.KunSeizon[w.shu], 0);
  EXPECT_EQ(F.KunToshiSuu[w.shu], 0);
  EXPECT_EQ(F.KunToshiHei[w.shu], 0);
  EXPECT_EQ(F.TurnSuu, lords - 1);
  int employed = 0, beheaded = 0;
  for (const PrisonerFate& p : out.prisoners) {
    employed += p.mode == 41 ? 1 : 0;
    beheaded += p.mode == 43 ? 1 : 0;
  }
  EXPECT_EQ(F.TaikiSuu - waiting, generals - employed - beheaded)
      << "the fallen lord's generals, but those employed or beheaded, wait for next year";
  EXPECT_EQ(CheckInvariants(F), std::vector<std::string>{});
}

TEST(RivalWar, AnAttackerWhoNeverArrivesTakesEveryoneHome) {
  StartRealGame(21);
  const War w = NextDoorWar(false);
  ASSERT_NE(w.kou, 0);
  Arm(w);
  const auto before = Places();
  // Out of his reach after all: his army marches for the whole month and never gets there.
  F.ToshiKyori[w.city][F.KunHonkyo[w.kou]] = 30;
  const int kouTotal = Total(w.kou), shuTotal = Total(w.shu);

  const RivalWarOutcome out = RivalWar();

  EXPECT_EQ(out.code, 0);
  EXPECT_EQ(F.ToshiKun[w.city], w.shu);
  EXPECT_EQ(Places(), before);
  EXPECT_EQ(Total(w.kou), kouTotal);
  EXPECT_GE(Total(w.shu), shuTotal) << "a garrison of 50 where there was none";
  for (int s = 1; s <= 9; ++s) {
    EXPECT_EQ(F.ButaiBu[s][w.kou], 0);
    EXPECT_EQ(F.ButaiBu[s][w.shu], 0);
  }
  EXPECT_EQ(CheckInvariants(F), std::vector<std::string>{});
}

}  // namespace
