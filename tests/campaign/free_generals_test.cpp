// The generals outside any lord's service: wandering between neighbouring cities, appearing from
// the waiting list, and a fallen lord's generals sent away to wait for next year.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/free_generals.h"
#include "campaign/month.h"
#include "campaign/personnel.h"
#include "seeded_draws.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/new_game.h"

namespace {

using namespace velmora;

// The real map, and nobody anywhere.
void EmptyMap() {
  // Wipes the whole form and then calls Rinsetsukoku, which the tests rely on to fill the
  // neighbour slots that NeighboursOf reads; year 5, month 6 is the date every test starts from.
  F = Form1{};
  Rinsetsukoku();
  F.Nen = 5;
  F.Tsuki = 6;
}

// Gathers a city's neighbours from the four slots 0..3 in slot order, skipping a slot that holds
// 0; the tests take element [0] as the one neighbour of a city that has only one.
std::vector<int> NeighboursOf(int city) {
  std::vector<int> found;
  for (int slot = 0; slot <= 3; ++slot)
    if (F.ToshiRinsetsu[slot][city] != 0) found.push_back(F.ToshiRinsetsu[slot][city]);
  return found;
}

// Cities 1, 10 and 21 each have exactly one neighbour, which the assertion checks. The seeded
// draws are a chance out of 100 that comes out at most 5, so he moves, and then a choice out of 1.
// The wanderer must leave his list empty, stand first in the neighbour's list and be marked as
// moved.
TEST(FreeGenerals, TheCitiesWithOneNeighbourAlwaysSendThere) {
  for (int city : {1, 10, 21}) {
    EmptyMap();
    const std::vector<int> next = NeighboursOf(city);
    ASSERT_EQ(next.size(), 1u) << "city " << city;
    AppendZaiya(F, city, 120);
    SeedFor({{100, AtMost(5)}, {1, Any()}});
    ZaiyaIdou();
    EXPECT_EQ(F.ZaiyaSuu[city], 0) << "city " << city;
    EXPECT_EQ(FindZaiya(F, next[0], 120), 1) << "city " << city;
    EXPECT_EQ(F.BuIdouZumi[120], 1);
  }
}

TEST(FreeGenerals, TheGeneralWhoTakesALeaversPlaceIsExaminedThere) {
  // City 1's one neighbour comes later in the pass; the two arrive there marked, so the month
  // makes exactly four draws: both chances and both choices.
  EmptyMap();
  const int to = NeighboursOf(1)[0];
  ASSERT_GT(to, 1);
  AppendZaiya(F, 1, 120);
  AppendZaiya(F, 1, 121);
  SeedFor({{100, AtMost(5)}, {1, Any()}, {100, AtMost(5)}, {1, Any()}});
  // Counting the draws before and after the pass shows whether an arrival was examined a second
  // time, because that would take more than the four draws.
  const auto before = Rng().draws();
  ZaiyaIdou();
  EXPECT_EQ(Rng().draws() - before, 4u);
  EXPECT_EQ(F.ZaiyaSuu[1], 0);
  EXPECT_EQ(F.ZaiyaSuu[to], 2);
  EXPECT_NE(FindZaiya(F, to, 120), 0);
  EXPECT_NE(FindZaiya(F, to, 121), 0);
}

TEST(FreeGenerals, AGeneralWhoStaysKeepsHisPlaceAndTheNextIsExamined) {
  EmptyMap();
  AppendZaiya(F, 1, 120);
  AppendZaiya(F, 1, 121);
  // The first general's chance comes out above 5, so he stays in slot 1. The next two draws are
  // for the second general, who moves.
  SeedFor({{100, Above(5)}, {100, AtMost(5)}, {1, Any()}});
  ZaiyaIdou();
  EXPECT_EQ(F.ZaiyaSuu[1], 1);
  EXPECT_EQ(F.Zaiya[1][1], 120);
  EXPECT_EQ(FindZaiya(F, NeighboursOf(1)[0], 121), 1);
}

TEST(FreeGenerals, AnArrivalStaysInHisNewCityThatMonth) {
  // Even when every later draw would send him on, he is not examined again.
  EmptyMap();
  const int to = NeighboursOf(1)[0];
  AppendZaiya(F, 1, 130);
  SeedFor({{100, AtMost(5)}, {1, Any()}, {100, AtMost(5)}, {4, Any()}});
  const auto before = Rng().draws();
  ZaiyaIdou();
  EXPECT_EQ(Rng().draws() - before, 2u);
  EXPECT_EQ(FindZaiya(F, to, 130), 1);
  // The next month he may move again.
  EXPECT_EQ(F.BuIdouZumi[130], 1);
  // The choice draw is sized to the number of neighbours of `to`, so any neighbour will do; the
  // test only needs him to have left `to`.
  SeedFor({{100, AtMost(5)}, {int(NeighboursOf(to).size()), Any()}});
  ZaiyaIdou();
  EXPECT_EQ(FindZaiya(F, to, 130), 0);
}

TEST(FreeGenerals, AFullCityTurnsAWandererBack) {
  EmptyMap();
  const int to = NeighboursOf(1)[0];
  // Fills the only neighbour up to kZaiyaBound so that it has no room for the wanderer.
  for (int b = 1; b <= kZaiyaBound; ++b) AppendZaiya(F, to, b);
  AppendZaiya(F, 1, 120);
  SeedFor({{100, AtMost(5)}, {1, Any()}});
  ZaiyaIdou();
  EXPECT_EQ(F.Zaiya[1][1], 120);
  EXPECT_EQ(FindZaiya(F, to, 120), 0);
  // A wanderer who is turned back keeps his place in city 1 and is not marked as moved.
  EXPECT_EQ(F.BuIdouZumi[120], 0);
}

TEST(FreeGenerals, WaitingGeneralsAppearOnceTheirYearHasCome) {
  struct Case {
    int year, nen;
    bool appears;
  } cases[] = {{5, 5, true}, {2, 5, true}, {6, 5, false}, {0, 1, true}};
  for (const Case& c : cases) {
    EmptyMap();
    F.Nen = u8(c.nen);
    AppendTaiki(F, 150);
    F.BuToujou[150] = i16(c.year);
    F.BuShusshin[150] = 7;
    TaikiToZaiya();
    // He appears in his home city, BuShusshin, in the first slot, and leaves the waiting list.
    EXPECT_EQ(FindZaiya(F, 7, 150) == 1, c.appears) << c.year << " in " << c.nen;
    EXPECT_EQ(F.TaikiSuu, c.appears ? 0 : 1) << c.year << " in " << c.nen;
  }
}

TEST(FreeGenerals, AppearancesWalkTheWholeListAndAFullCityKeepsOneWaiting) {
  EmptyMap();
  for (int b : {150, 151, 152}) {
    AppendTaiki(F, b);
    F.BuToujou[b] = 3;
    F.BuShusshin[b] = 7;
  }
  F.BuShusshin[151] = 8;
  // City 8 is full, so 151 cannot appear there. The pass still goes on to 152, both other generals
  // appear in city 7, and 151 keeps slot 1 of the waiting list.
  for (int b = 1; b <= kZaiyaBound; ++b) AppendZaiya(F, 8, b);
  TaikiToZaiya();
  EXPECT_EQ(F.TaikiSuu, 1);
  EXPECT_EQ(F.Taiki[1], 151);
  EXPECT_EQ(F.ZaiyaSuu[7], 2);
}

TEST(FreeGenerals, ADeclinedGeneralAppearsAgainInJanuary) {
  EmptyMap();
  F.Tsuki = 11;
  AppendZaiya(F, 4, 160);
  F.BuShusshin[160] = 9;
  // The general is declined in month 11. He is not free after December's close, and he appears
  // after January's close in his home city 9, not in city 4 where he was found.
  ASSERT_TRUE(DeclineFoundGeneral(4, 1));
  for (int month : {12, 1}) {
    NextMonth();
    FreeGeneralsMonthClose();
    EXPECT_EQ(FindZaiya(F, 9, 160) == 1, month == 1) << "month " << month;
  }
}

// Lord 3 is general 20, whose status is 1; his generals are 21 and 22. Each one sent away must
// have discontent 0 and rest 6, and must wait until year 6, which is one year after year 5.
TEST(FreeGenerals, AFallenLordsGeneralsWaitForNextYear) {
  EmptyMap();
  F.KunSeizon[3] = 1;
  F.KunBu[3] = 20;
  for (int b : {20, 21, 22}) AppendKunBusho(F, 3, b);
  F.BuMibun[20] = 1;
  F.BuMibun[21] = 2;
  F.BuMibun[22] = 3;
  F.BuFuman[21] = 40;
  F.BuKyuyou[22] = 2;
  Hourou(3);
  EXPECT_EQ(F.KunBushoSuu[3], 0);
  EXPECT_EQ(F.KunBusho[1][3], 0);
  EXPECT_EQ(F.TaikiSuu, 2);
  for (int b : {21, 22}) {
    EXPECT_NE(FindTaiki(F, b), 0) << b;
    EXPECT_EQ(F.BuFuman[b], 0) << b;
    EXPECT_EQ(F.BuKyuyou[b], 6) << b;
    EXPECT_EQ(F.BuToujou[b], 6) << b;
  }
  EXPECT_EQ(FindTaiki(F, 20), 0) << "the lord himself is not sent away";
}

TEST(FreeGenerals, AFallenLordsGeneralWhoFindsTheWaitingListFullStaysOnHisList) {
  EmptyMap();
  F.KunBu[3] = 20;
  for (int b : {20, 21, 22}) AppendKunBusho(F, 3, b);
  F.BuMibun[20] = 1;
  while (F.TaikiSuu < kTaikiBound - 1) AppendTaiki(F, 100);
  // 21 takes the last free place. 22 then finds the list full and stays on lord 3's list, which
  // closes up to read 20, 22.
  Hourou(3);
  EXPECT_EQ(F.TaikiSuu, kTaikiBound);
  EXPECT_EQ(F.Taiki[kTaikiBound], 21);
  EXPECT_EQ(F.KunBushoSuu[3], 2);
  EXPECT_EQ(F.KunBusho[1][3], 20);
  EXPECT_EQ(F.KunBusho[2][3], 22);
}

}  // namespace
