// The recounted figures of a lord: troops and their digits, totals, the order of generals,
// generalship, distances from the capital, mobilisable units and the end of a lord's record.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "state/conventions.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/lists.h"

namespace {

using namespace velmora;

// The neighbours of the 21 cities, slots 0..3 (0 = empty), as the map has them.
constexpr std::array<std::array<int, 4>, 22> kNeighbours = {{
    {0, 0, 0, 0},     {2, 0, 0, 0},     {1, 4, 5, 0},     {4, 6, 0, 0},    {2, 3, 5, 7},
    {2, 4, 7, 8},     {3, 7, 12, 14},   {4, 5, 6, 11},    {5, 9, 11, 13},  {8, 10, 20, 0},
    {9, 0, 0, 0},     {7, 8, 12, 13},   {6, 11, 14, 16},  {8, 11, 18, 19}, {6, 12, 15, 0},
    {14, 16, 0, 0},   {12, 15, 17, 18}, {16, 18, 0, 0},   {13, 16, 17, 19}, {13, 18, 20, 0},
    {9, 19, 21, 0},   {20, 0, 0, 0},
}};

class Derived : public ::testing::Test {
 protected:
  void SetUp() override {
    F = Form1{};
    for (int c = 1; c <= kToshiLast; ++c) {
      for (int slot = 0; slot < 4; ++slot) F.ToshiRinsetsu[slot][c] = u8(kNeighbours[c][slot]);
    }
  }

  // A lord in the game with his own general at the head of his list and the given cities.
  static void MakeLord(int kun, int bu, int honkyo, std::vector<int> cities) {
    F.KunSeizon[kun] = 1;
    F.KunBu[kun] = u8(bu);
    F.KunHonkyo[kun] = u8(honkyo);
    F.BuMibun[bu] = 1;
    AppendKunBusho(F, kun, bu);
    for (int c : cities) F.ToshiKun[c] = u8(kun);
    F.KunToshiSuu[kun] = std::int32_t(cities.size());
  }

  // A serving general with the given status and abilities.
  static void Serve(int kun, int bu, int mibun, int shogun, int gunshi = 0, int seisai = 0,
                    int buyuu = 0, int kyuyou = 6) {
    F.BuMibun[bu] = mibun;
    F.BuShogun[bu] = i16(shogun);
    F.BuGunshi[bu] = i16(gunshi);
    F.BuSeisai[bu] = i16(seisai);
    F.BuBuyuu[bu] = i16(buyuu);
    F.BuKyuyou[bu] = i16(kyuyou);
    AppendKunBusho(F, kun, bu);
  }

  static std::vector<int> Roster(int kun) {
    std::vector<int> list;
    for (int p = 1; p <= F.KunBushoSuu[kun]; ++p) list.push_back(F.KunBusho[p][kun]);
    return list;
  }
};

// ---- Troops ----

struct TroopCase {
  const char* what;
  std::int32_t attack, defence, trained, kibo, cities;
  // expected
  std::int32_t attackAfter, defenceAfter, kouMan, kouSen, shuMan, shuSen, hasuu;
  std::int32_t souHei, souHeiK, kunren, heiMax, heiMaxK, toshiHei;
};

TEST_F(Derived, ReHeiSplitsThePoolsAndSetsTheCeilings) {
  const std::vector<TroopCase> cases = {
      // The attack troops keep whole thousands; the 345 below join the garrison.
      {"12345 attack troops", 12345, 2000, 7172, 10, 2,
       12000, 2345, 1, 2, 0, 2, 345, 14345, 14, 49, 10000, 10, 1},
      {"no troops at all, trained left over", 0, 0, 300, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000, 5, 0},
      {"ceiling stops at 99000", 99999, 25678, 0, 120, 21,
       99000, 26677, 9, 9, 2, 6, 677, 125677, 125, 0, 99000, 99, 1},
      {"ceiling just passed", 1000, 0, 1000, 100, 3,
       1000, 0, 0, 1, 0, 0, 0, 1000, 1, 100, 99000, 99, 0},
      // 29 of 100 is 29 %, which a fractional 0.29 x 100 would cut to 28.
      {"training worked exactly", 0, 100, 29, 1, 1, 0, 100, 0, 0, 0, 0, 100, 100, 0, 29, 1000, 1, 0},
      // A lord who has just lost his last city has no garrison per city, and no crash.
      {"lord without a city", 5000, 7000, 0, 0, 0,
       5000, 7000, 0, 5, 0, 7, 0, 12000, 12, 0, 0, 0, 0},
  };
  for (const TroopCase& t : cases) {
    SCOPED_TRACE(t.what);
    F = Form1{};
    const int k = 4;
    F.KunKougekiHei[k] = t.attack;
    F.KunShubiHei[k] = t.defence;
    F.KunKunrenHei[k] = t.trained;
    F.KunKibo[k] = t.kibo;
    F.KunToshiSuu[k] = t.cities;
    ReHei(k);
    EXPECT_EQ(F.KunKougekiHei[k], t.attackAfter);
    EXPECT_EQ(F.KunShubiHei[k], t.defenceAfter);
    EXPECT_EQ(F.KunKouManHyouji[k], t.kouMan);
    EXPECT_EQ(F.KunKouSenHyouji[k], t.kouSen);
    EXPECT_EQ(F.KunShuManHyouji[k], t.shuMan);
    EXPECT_EQ(F.KunShuSenHyouji[k], t.shuSen);
    EXPECT_EQ(F.KunShubiHasuu[k], t.hasuu);
    EXPECT_EQ(F.KunSouHei[k], t.souHei);
    EXPECT_EQ(F.KunSouHeiK[k], t.souHeiK);
    EXPECT_EQ(F.KunKunrenMax[k], t.souHei);
    EXPECT_EQ(F.KunKunren[k], t.kunren);
    EXPECT_EQ(F.KunHeiMax[k], t.heiMax);
    EXPECT_EQ(F.KunHeiMaxK[k], t.heiMaxK);
    EXPECT_EQ(F.KunToshiHei[k], t.toshiHei);
    CountHeiryoku(k);
    EXPECT_EQ(F.KunHeiryoku[k], t.kunren * (t.attackAfter / 1000));
  }
}

TEST_F(Derived, AttackTroopsOf12345GiveTrainingTimesTwelve) {
  F.KunKougekiHei[2] = 12345;
  F.KunShubiHei[2] = 655;
  F.KunKunrenHei[2] = 6500;  // half of 13000
  ReHei(2);
  CountHeiryoku(2);
  EXPECT_EQ(F.KunKunren[2], 50);
  EXPECT_EQ(F.KunHeiryoku[2], 50 * 12);
}

TEST_F(Derived, ReSHeiTouchesOnlyThePlayersPoolsAndDigits) {
  F.MyKun = 3;
  for (int k : {3, 5}) {
    F.KunKougekiHei[k] = 21500;
    F.KunShubiHei[k] = 1200;
    F.KunSouHei[k] = 777;  // left as it was: only the pools and digits are redone
  }
  ReSHei();
  EXPECT_EQ(F.KunKougekiHei[3], 21000);
  EXPECT_EQ(F.KunShubiHei[3], 1700);
  EXPECT_EQ(F.KunKouManHyouji[3], 2);
  EXPECT_EQ(F.KunKouSenHyouji[3], 1);
  EXPECT_EQ(F.KunShuSenHyouji[3], 1);
  EXPECT_EQ(F.KunShubiHasuu[3], 700);
  EXPECT_EQ(F.KunSouHei[3], 777);
  EXPECT_EQ(F.KunKougekiHei[5], 21500);
  EXPECT_EQ(F.KunKouManHyouji[5], 0);
}

// ---- Mobilisable units ----

struct DoukaCase {
  const char* what;
  std::int32_t kane, naiseiHi, souHei, bushoSuu, man, sen;
  int expected;
};

TEST_F(Derived, CountDoukaHeiGivesTheUnitsTheLordCanFieldAndPayFor) {
  const std::vector<DoukaCase> cases = {
      // 25 units cost 2500 but only 1000 is spare: the digits' sum (2 + 5) x 100 = 700 would
      // wrongly let all 25 through.
      {"gold limits the units", 1000, 0, 0, 1, 2, 5, 10},
      {"gold covers the units", 5000, 0, 0, 1, 2, 5, 25},
      {"exactly enough gold", 2500, 0, 0, 1, 2, 5, 25},
      {"one gold short", 2499, 0, 0, 1, 2, 5, 24},
      // 5000 - (1000 + 25 x 100 + (3 x 10 - 10)) = 1480 spare.
      {"upkeep taken first", 5000, 1000, 25999, 3, 2, 5, 14},
      {"upkeep above the gold", 100, 500, 0, 1, 1, 0, 0},
      {"no troops", 9000, 0, 0, 1, 0, 0, 0},
  };
  for (const DoukaCase& t : cases) {
    SCOPED_TRACE(t.what);
    const int k = 7;
    F.KunKane[k] = t.kane;
    F.KunNaiseiHi[k] = i16(t.naiseiHi);
    F.KunSouHei[k] = t.souHei;
    F.KunBushoSuu[k] = u8(t.bushoSuu);
    F.KunKouManHyouji[k] = t.man;
    F.KunKouSenHyouji[k] = t.sen;
    EXPECT_EQ(CountDoukaHei(k), t.expected);
  }
}

// ---- Totals ----

TEST_F(Derived, CountDataTotalsCitiesGeneralsAndPolicies) {
  MakeLord(1, 10, 2, {2, 4, 5});
  Serve(1, 11, 2, 3, 0, 4, 5);
  Serve(1, 12, 3, 1, 0, 6, 1);
  F.BuBuyuu[10] = 3;
  F.BuSeisai[10] = 2;
  F.ToshiKun[9] = 2;  // another lord's city is not his
  for (int c : {2, 4, 5, 9}) F.ToshiKibo[c] = 10;
  F.ZeiRitsu[2][2] = 100;
  F.ZeiRitsu[4][2] = 45;
  F.ZeiRitsu[5][2] = 0;
  F.ZeiRitsu[9][2] = 100;
  F.KunNaisei[1][1] = 3;
  F.KunNaisei[2][1] = 1;
  F.KunNaisei[3][1] = 0;
  F.KunNaisei[4][1] = 3;
  F.ToshiJouheki[9] = 1239;
  F.ToshiJouhekiMax[9] = 1240;

  CountData(1);

  EXPECT_EQ(F.KunKibo[1], 30);
  EXPECT_EQ(F.KunToushi[1], 14);  // 1450 / 100 = 14.5, halves to the even 14
  EXPECT_EQ(F.KunNaiseiHi[1], (5 + 1 + 0 + 5) * 50 * 3);
  EXPECT_EQ(F.KunBuyuuGoukei[1], 3 + 3 + 5 + 1);  // the lord counts twice
  EXPECT_EQ(F.KunSeisaiGoukei[1], 2 + 2 + 4 + 6);
  // The wall figures are refreshed on every city, not only his own.
  EXPECT_EQ(F.ToshiJouhekiHyouji[9], 123);
  EXPECT_EQ(F.ToshiJouhekiMaxHyouji[9], 124);
}

TEST_F(Derived, CountDataRoundsTheYieldHalfEvenAndCapsItAt100) {
  struct Case {
    int kibo, zei, expected;
  };
  const std::vector<Case> cases = {
      {25, 10, 2},     // 2.5 -> 2
      {35, 10, 4},     // 3.5 -> 4
      {26, 10, 3},     // 2.6 -> 3
      {200, 100, 100}, // 200 -> 100
  };
  MakeLord(1, 10, 1, {1});
  for (const Case& t : cases) {
    F.ToshiKibo[1] = i16(t.kibo);
    F.ZeiRitsu[1][1] = i16(t.zei);
    CountData(1);
    EXPECT_EQ(F.KunToushi[1], t.expected) << t.kibo << " x " << t.zei;
  }
}

// ---- Order of generals ----

TEST_F(Derived, SortBushoOrdersByStatusThenAbilitiesWithTheLordFirst) {
  MakeLord(1, 10, 1, {1});
  Serve(1, 20, 2, 6, 6, 6, 6);  // 武官 with every ability at 6 still comes last
  Serve(1, 21, 6, 0, 0, 0, 0);  // 将帥 first among the retainers
  Serve(1, 22, 4, 1, 5);        // strategy outweighs generalship
  Serve(1, 23, 4, 6, 4, 6, 6);
  Serve(1, 24, 4, 1, 5, 0, 1);  // then valour
  SortBusho(1);
  EXPECT_EQ(Roster(1), (std::vector<int>{10, 21, 24, 22, 23, 20}));
}

TEST_F(Derived, SortBushoKeepsTheGamesExchangeOrderForEqualKeys) {
  // Generals 30 and 31 tie; the exchange that brings 32 to the front sends 30 behind 31, which a
  // stable sort would not do.
  MakeLord(1, 10, 1, {1});
  Serve(1, 30, 3, 2);
  Serve(1, 31, 3, 2);
  Serve(1, 32, 5, 0);
  SortBusho(1);
  EXPECT_EQ(Roster(1), (std::vector<int>{10, 32, 31, 30}));
}

TEST_F(Derived, SortZaiyaOrdersOnlyTheChosenCity) {
  F.BuMibun[40] = 2;
  F.BuMibun[41] = 5;
  F.BuMibun[42] = 3;
  for (int c : {6, 7}) {
    for (int bu : {40, 41, 42}) AppendZaiya(F, c, bu);
  }
  F.SelTo = 6;
  SortZaiya();
  EXPECT_EQ(F.Zaiya[1][6], 41);
  EXPECT_EQ(F.Zaiya[2][6], 42);
  EXPECT_EQ(F.Zaiya[3][6], 40);
  EXPECT_EQ(F.Zaiya[1][7], 40);
}

// ---- Generalship ----

struct Member {
  int shogun, kyuyou;
};
struct ShogunCase {
  const char* what;
  Member lord;
  std::vector<Member> others;
  int hpKouryo, expected;
};

TEST_F(Derived, CountShogunTakesTheLordTwiceAndTheTwoBestOrTheThreeBest) {
  const std::vector<ShogunCase> cases = {
      {"fit lord, best two of four", {5, 6}, {{3, 6}, {6, 6}, {4, 6}, {0, 6}}, 0, 2 * 5 + 6 + 4},
      {"tiredness ignored", {5, 2}, {{3, 1}, {6, 0}, {4, 2}}, 0, 2 * 5 + 6 + 4},
      {"three generals and an unfit lord", {5, 2}, {{4, 6}, {3, 6}}, 1, 4 + 3 + 0},
      {"unfit lord, the best three of four", {5, 2}, {{1, 6}, {4, 6}, {2, 6}, {3, 6}}, 1, 4 + 3 + 2},
      {"tired generals count 0", {2, 6}, {{6, 3}, {2, 6}, {3, 6}}, 1, 2 * 2 + 3 + 2},
      {"generalship 0 never counts", {1, 6}, {{0, 6}, {-2, 6}}, 0, 2},
      {"the lord alone", {4, 6}, {}, 1, 8},
  };
  for (const ShogunCase& t : cases) {
    SCOPED_TRACE(t.what);
    F = Form1{};
    MakeLord(2, 50, 3, {3});
    F.BuShogun[50] = i16(t.lord.shogun);
    F.BuKyuyou[50] = i16(t.lord.kyuyou);
    int bu = 51;
    for (const Member& m : t.others) Serve(2, bu++, 4, m.shogun, 0, 0, 0, m.kyuyou);
    EXPECT_EQ(CountShogun(2, t.hpKouryo), t.expected);
    EXPECT_EQ(F.KunShogunRyoku[2], t.expected);
  }
}

TEST_F(Derived, ShogunCheckNeedsTwoFifthsOfTheFullStrengthRested) {
  struct Case {
    int restedShogun;
    bool expected;
  };
  // Full strength 2 x 0 + 6 + r; the unfit lord leaves r alone rested: 5r >= 2(6 + r).
  for (const Case& t : std::vector<Case>{{4, true}, {3, false}}) {
    F = Form1{};
    MakeLord(1, 10, 1, {1});
    F.BuKyuyou[10] = 0;
    Serve(1, 11, 4, 6, 0, 0, 0, 2);
    Serve(1, 12, 4, t.restedShogun);
    F.NowKun = 1;
    EXPECT_EQ(ShogunCheck(), t.expected) << t.restedShogun;
    EXPECT_EQ(F.KunShogunRyoku[1], t.restedShogun);
  }
}

TEST_F(Derived, ShogunSuuCountsGeneralsAndLeadersOptionallyRested) {
  MakeLord(1, 10, 1, {1});
  Serve(1, 11, 4, 1);
  Serve(1, 12, 6, 1, 0, 0, 0, 3);
  Serve(1, 13, 5, 1);
  Serve(1, 14, 2, 1);
  EXPECT_EQ(ShogunSuu(1, 0), 2);
  EXPECT_EQ(ShogunSuu(1, 1), 1);
}

// ---- Distances ----

TEST_F(Derived, DistancesFromTheCapitalPassOnlyThroughOwnCities) {
  // Lord 1 holds 1 (capital), 2, 4, 7 and 8; lord 2 holds 5 and 3; the rest belong to lord 3.
  for (int c = 1; c <= kToshiLast; ++c) F.ToshiKun[c] = 3;
  MakeLord(1, 10, 1, {1, 2, 4, 7, 8});
  MakeLord(2, 20, 5, {5, 3});
  F.ToshiKyori[9][5] = 17;  // another capital's column is left alone
  CountKyori(1);
  CountEnkyori(1);

  struct Case {
    int city, kyori, enkyori;
  };
  const std::vector<Case> cases = {
      {1, 30, 0},   // the capital itself
      {2, 30, 0},   // next to the capital
      {4, 30, 10},  // one own city between
      {7, 30, 20},  // two own cities between
      {8, 30, 30},  // own, but only reached through lord 2's city 5 or a fourth step
      {5, 10, 30},  // foreign, beyond city 2
      {3, 20, 30},  // foreign, beyond 2 and 4
      {6, 30, 30},  // only past lord 2's city 3, or a fourth step
      {11, 30, 30}, // four steps away
      {21, 30, 30},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(F.ToshiKyori[t.city][1], t.kyori) << "city " << t.city;
    EXPECT_EQ(F.ToshiEnkyori[t.city][1], t.enkyori) << "city " << t.city;
  }
  EXPECT_EQ(F.ToshiKyori[9][5], 17);
}

TEST_F(Derived, ResetKyoriClearsOnlyTheColumnOfTheCity) {
  for (int c = 1; c <= kToshiLast; ++c) {
    F.ToshiKyori[c][4] = F.ToshiEnkyori[c][4] = 10;
    F.ToshiKyori[c][5] = F.ToshiEnkyori[c][5] = 10;
  }
  ResetKyori(4);
  for (int c = 1; c <= kToshiLast; ++c) {
    EXPECT_EQ(F.ToshiKyori[c][4], 30);
    EXPECT_EQ(F.ToshiEnkyori[c][4], 30);
    EXPECT_EQ(F.ToshiKyori[c][5], 10);
  }
}

// ---- The end of a lord ----

TEST_F(Derived, ClearKunshuDataEmptiesEveryLordFieldButKunBuAndKunSeizon) {
  auto fields = std::tuple{
      &Form1::KunHonkyo, &Form1::KunMeisei, &Form1::KunKane, &Form1::KunNaiseiHi,
      &Form1::KunKibo, &Form1::KunKaihatsu, &Form1::KunToshiSuu, &Form1::KunSihai,
      &Form1::KunBushoSuu, &Form1::KunKougekiHei, &Form1::KunShubiHei, &Form1::KunShubiHasuu,
      &Form1::KunKunrenHei, &Form1::KunHeiryoku, &Form1::KunMokuhyou, &Form1::KunGekibun,
      &Form1::KunMokuhyouKotei, &Form1::KunMokuhyouKun, &Form1::KunSaijaku, &Form1::KunSeikaku,
      &Form1::KunSouHei, &Form1::KunSouHeiK, &Form1::KunKunren, &Form1::KunKunrenMax,
      &Form1::KunHeiMax, &Form1::KunHeiMaxK, &Form1::KunToushi, &Form1::KunShogunRyoku,
      &Form1::KunBuyuuGoukei, &Form1::KunSeisaiGoukei, &Form1::KunKouManHyouji,
      &Form1::KunKouSenHyouji, &Form1::KunShuManHyouji, &Form1::KunShuSenHyouji,
      &Form1::KunToshiHei};
  for (int k : {3, 4}) {
    std::apply([k](auto... field) { (((F.*field)[k] = 7), ...); }, fields);
    for (int policy = 1; policy <= 4; ++policy) F.KunNaisei[policy][k] = 3;
    F.KunBusho[1][k] = 60;
    F.KunBusho[2][k] = 61;
  }
  F.KunBu[3] = 60;
  F.KunSeizon[3] = 1;
  for (int j : {1, 5}) {
    F.Doumei[3][j] = F.Doumei[j][3] = 1;
    F.DoumeiKikan[3][j] = F.DoumeiKikan[j][3] = 12;
  }
  F.Doumei[1][5] = F.Doumei[5][1] = 1;

  ClearKunshuData(3);

  auto expectAll = [&](int k, int value) {
    auto expect = [&](auto field) { EXPECT_EQ((F.*field)[k], value) << "lord " << k; };
    std::apply([&](auto... field) { (expect(field), ...); }, fields);
  };
  expectAll(3, 0);
  expectAll(4, 7);  // another lord is untouched
  for (int policy = 1; policy <= 4; ++policy) EXPECT_EQ(F.KunNaisei[policy][3], 0);
  EXPECT_EQ(F.KunBusho[1][3], 0);
  EXPECT_EQ(F.KunBusho[2][3], 0);
  EXPECT_EQ(F.KunBusho[1][4], 60);
  EXPECT_EQ(F.KunBu[3], 60);
  EXPECT_EQ(F.KunSeizon[3], 1);
  for (int j = 0; j <= kKunLast; ++j) {
    EXPECT_EQ(F.Doumei[3][j], 0) << j;
    EXPECT_EQ(F.Doumei[j][3], 0) << j;
    EXPECT_EQ(F.DoumeiKikan[3][j], 0) << j;
    EXPECT_EQ(F.DoumeiKikan[j][3], 0) << j;
  }
  EXPECT_EQ(F.Doumei[1][5], 1);  // other lords' alliances stand
}

// ---- Flags, free generals, discontent ----

TEST_F(Derived, ResetFlgHidesOnlyCitiesThePlayerDoesNotOwn) {
  F.MyKun = 2;
  F.ToshiKun[3] = 2;
  F.ToshiKun[4] = 1;
  for (int c = 1; c <= kToshiLast; ++c) F.ToshiJouhouFlg[c] = 1;
  ResetFlg();
  EXPECT_EQ(F.ToshiJouhouFlg[3], 1);
  EXPECT_EQ(F.ToshiJouhouFlg[4], 0);
  EXPECT_EQ(F.ToshiJouhouFlg[5], 0);  // nobody's city
}

TEST_F(Derived, SearchZNinzuFindsTheFirstOwnCityWithFreeGenerals) {
  F.NowKun = 2;
  F.ToshiKun[5] = 2;
  F.ToshiKun[9] = 2;
  F.ToshiKun[3] = 1;
  AppendZaiya(F, 3, 70);  // someone else's city
  int first = -5;
  EXPECT_EQ(SearchZNinzu(&first), 0);
  EXPECT_EQ(first, 0);
  AppendZaiya(F, 9, 71);
  AppendZaiya(F, 5, 72);
  EXPECT_EQ(SearchZNinzu(&first), -1);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(SearchZNinzu(), -1);
}

TEST_F(Derived, FumanChuusenDrawsOnceAgainstDiscontentPlusTwenty) {
  struct Case {
    int fuman, limit;
  };
  // Limits of 0 and below count as already reached: certain, and no empty range is drawn from.
  for (const Case& t : std::vector<Case>{{0, 40}, {10, 100}, {25, 45}, {0, 0}, {0, -3}}) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      F.BuFuman[80] = i16(t.fuman);
      F.BuFumanGen[80] = i16(t.limit);
      Rng().Seed(seed);
      Random copy = Rng();
      const int r = copy.Between1And(t.limit);
      const bool expected = t.limit <= 0 || t.fuman + 20 >= r;
      EXPECT_EQ(FumanChuusen(80), expected) << t.fuman << "/" << t.limit << " seed " << seed;
      EXPECT_EQ(Rng().draws(), 1u);
    }
  }
}

// ---- Every lord at once ----

TEST_F(Derived, RecountAfterNewGameRecountsEveryLordInOrder) {
  MakeLord(1, 10, 1, {1, 2});
  Serve(1, 11, 3, 2);
  Serve(1, 12, 6, 4);
  F.KunKougekiHei[1] = 12345;
  F.KunKunrenHei[1] = 12345;
  F.ToshiKibo[1] = F.ToshiKibo[2] = 3;
  F.ToshiKyori[5][6] = 0;  // a stale column of a city that is nobody's capital
  F.KunKane[9] = 500;      // a lord not in the game is left as he is by a new game
  RecountAfterNewGame();
  EXPECT_EQ(Roster(1), (std::vector<int>{10, 12, 11}));
  EXPECT_EQ(F.KunKibo[1], 6);
  EXPECT_EQ(F.KunHeiMax[1], 6000);
  EXPECT_EQ(F.KunKougekiHei[1], 12000);
  EXPECT_EQ(F.KunHeiryoku[1], 100 * 12);
  EXPECT_EQ(F.KunShogunRyoku[1], 4 + 2);
  EXPECT_EQ(F.ToshiEnkyori[2][1], 0);
  EXPECT_EQ(F.ToshiKyori[4][1], 10);  // nobody's city, beyond city 2
  EXPECT_EQ(F.ToshiKyori[5][6], 30);
  EXPECT_EQ(F.KunKane[9], 500);
}

TEST_F(Derived, RecountAfterLoadKeepsTheOrderAndEmptiesFallenLords) {
  MakeLord(1, 10, 1, {1});
  Serve(1, 11, 3, 2);
  Serve(1, 12, 6, 4);
  F.KunBu[9] = 90;
  F.KunKane[9] = 500;
  F.Doumei[9][1] = F.Doumei[1][9] = 1;
  RecountAfterLoad();
  EXPECT_EQ(Roster(1), (std::vector<int>{10, 11, 12}));
  EXPECT_EQ(F.KunKane[9], 0);
  EXPECT_EQ(F.KunBu[9], 90);
  EXPECT_EQ(F.Doumei[1][9], 0);
}

}  // namespace
