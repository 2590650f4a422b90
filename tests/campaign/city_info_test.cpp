// What a city's details cost, how the information window's list pages, and the card's figures.
#include <gtest/gtest.h>

#include "campaign/city_info.h"
#include "state/form1.h"
#include "state/lists.h"
#include "state/new_game.h"

namespace {

using namespace velmora;

// Exercises the city-information rules directly on the global F, which each test resets with
// Form1{} so no state carries over. The gold check and the flag it sets per city decide whether a
// look is charged. Paging is driven by moving ListTop with NextPageTop or PrevPageTop and then
// rebuilding the page with ListSakusei, whose rows land in ListBu from index 1. The rating texts
// and the discontent and rest bars are checked as pure functions of a general's fields. Here 250
// gold pays for one look at city 8, and city 9 stays unknown while gold is short.
TEST(CityInfo, AForeignCityCostsOneHundredGoldOnceATurnAndNothingWithoutIt) {
  F = Form1{};
  F.KunKane[3] = 250;
  F.ToshiJouhouFlg[8] = 0;
  // The first look takes 100 gold and sets city 8's flag to 1; the repeat sees the flag and
  // charges nothing, so 250 ends at 150.
  EXPECT_TRUE(PayToshiJouhou(3, 8));
  EXPECT_TRUE(PayToshiJouhou(3, 8));  // the second look of the turn is free
  EXPECT_EQ(F.KunKane[3], 150);
  EXPECT_EQ(F.ToshiJouhouFlg[8], 1);

  F.KunKane[3] = 99;
  F.ToshiJouhouFlg[9] = 0;
  // At 99 gold the look is refused and neither the gold nor city 9's flag moves.
  EXPECT_FALSE(PayToshiJouhou(3, 9));
  EXPECT_EQ(F.KunKane[3], 99);
  EXPECT_EQ(F.ToshiJouhouFlg[9], 0);
  EXPECT_TRUE(PayToshiJouhou(3, 8));  // a city already known opens without gold

  F.KunKane[3] = 100;  // exactly the price is enough
  EXPECT_TRUE(PayToshiJouhou(3, 9));
  EXPECT_EQ(F.KunKane[3], 0);
  // City 0 and lord 0 are both refused outright.
  EXPECT_FALSE(PayToshiJouhou(3, 0));
  EXPECT_FALSE(PayToshiJouhou(0, 9));
}

// A lord with 23 generals: pages at 1, 11 and 21, wrapping both ways.
TEST(CityInfo, TwentyThreeGeneralsPageByTensAndWrapAtBothEnds) {
  F = Form1{};
  F.SelKun = 4;
  for (int bu = 101; bu <= 123; ++bu) ASSERT_TRUE(AppendKunBusho(F, 4, bu));
  // OpenList reads the selected lord's list from SelKun; ListPageFlg is -1 for this list of three
  // pages, where the two-entry list further down gives 0.
  OpenList(kListGenerals);
  EXPECT_EQ(F.ListSuu, 23);
  EXPECT_EQ(F.ListTop, 0);
  EXPECT_EQ(F.ListPageFlg, -1);
  EXPECT_EQ(F.ListBu[1], 101);
  EXPECT_EQ(F.ListBu[10], 110);

  struct Step {
    bool forward;
    int top, rows, first;
  };
  // Starting at top 0, going back wraps to the last page at 20, which holds only 121 to 123; going
  // forward from 20 wraps to 0.
  const Step steps[] = {{false, 20, 3, 121}, {true, 0, 10, 101}, {true, 10, 10, 111},
                        {true, 20, 3, 121},  {true, 0, 10, 101}, {false, 20, 3, 121},
                        {false, 10, 10, 111}, {false, 0, 10, 101}};
  for (const Step& s : steps) {
    // ListTop must be moved before ListSakusei, since the rebuilt page starts at ListBu[1] from
    // that top.
    F.ListTop = i16(s.forward ? NextPageTop(F.ListTop, F.ListSuu)
                              : PrevPageTop(F.ListTop, F.ListSuu));
    ListSakusei(kListGenerals);
    EXPECT_EQ(F.ListTop, s.top);
    EXPECT_EQ(PageRows(), s.rows);
    EXPECT_EQ(F.ListBu[1], s.first);
    EXPECT_EQ(F.ListBu[s.rows], s.first + s.rows - 1) << s.top;
    if (s.rows < 10) {
      EXPECT_EQ(F.ListBu[s.rows + 1], 0) << "a short page's last rows stay empty";
    }
  }

  // Lists of exactly one page, of ten and of eleven.
  for (int suu : {1, 10, 11, 20}) {
    // For 11 or 20 entries the last page starts at 10, so going back from 0 lands there; for 1 or
    // 10 there is one page and both directions stay at 0.
    EXPECT_EQ(PrevPageTop(0, suu), suu > 10 ? 10 : 0) << suu;
    EXPECT_EQ(NextPageTop(suu > 10 ? 10 : 0, suu), 0) << suu;
  }
}

// With both lists filled, the free list comes from city SelTo's Zaiya and not from the lord;
// reopening the generals list clears the stale second row to 0.
TEST(CityInfo, TheFreeGeneralsListIsTheCitysOwn) {
  F = Form1{};
  F.SelTo = 6;
  F.SelKun = 2;
  AppendKunBusho(F, 2, 40);
  AppendZaiya(F, 6, 150);
  AppendZaiya(F, 6, 151);
  OpenList(kListFreeGenerals);
  EXPECT_EQ(F.ListSuu, 2);
  EXPECT_EQ(F.ListPageFlg, 0);
  EXPECT_EQ(F.ListBu[1], 150);
  EXPECT_EQ(F.ListBu[2], 151);
  EXPECT_EQ(F.ListBu[3], 0);
  OpenList(kListGenerals);
  EXPECT_EQ(F.ListSuu, 1);
  EXPECT_EQ(F.ListBu[1], 40);
  EXPECT_EQ(F.ListBu[2], 0);
}

// The second argument picks the kind of text: 0 a rank name, 1 a letter with 0 shown as a dash, 2
// one box per point; values outside the table give an empty string.
TEST(CityInfo, RatingTextsAndBars) {
  F = Form1{};
  ShokiTables();
  EXPECT_EQ(HyoukaMoji(1, 0), "君主");
  EXPECT_EQ(HyoukaMoji(6, 0), "将帥");
  EXPECT_EQ(HyoukaMoji(0, 1), "－");
  EXPECT_EQ(HyoukaMoji(1, 1), "Ｅ");
  EXPECT_EQ(HyoukaMoji(6, 1), "Ｓ");
  EXPECT_EQ(HyoukaMoji(0, 2), "");
  EXPECT_EQ(HyoukaMoji(3, 2), "■■■");
  EXPECT_EQ(HyoukaMoji(7, 1), "");
  EXPECT_EQ(HyoukaMoji(0, 0), "");
}

// With a limit of 100 each box takes 15: 14 shows none, 15 one, 90 all six, and more stays at six.
// With a limit of 20, 3 fills one box. A limit of 0 shows six, a negative figure none, and rank 1
// none at any figure.
TEST(CityInfo, DiscontentBoxesAreSixthsOfTheLimitAndNoneForALord) {
  F = Form1{};
  struct Case {
    int mibun, fuman, gen, boxes;
  };
  const Case cases[] = {
      {2, 0, 100, 0},   {2, 14, 100, 0},  {2, 15, 100, 1},  {2, 45, 100, 3},
      {2, 89, 100, 5},  {2, 90, 100, 6},  {2, 100, 100, 6}, {2, 150, 100, 6},
      {2, 3, 20, 1},    {4, 9, 20, 3},    {2, 0, 0, 6},     {2, -5, 100, 0},
      {1, 100, 100, 0}, {1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    F.BuMibun[50] = c.mibun;
    F.BuFuman[50] = i16(c.fuman);
    F.BuFumanGen[50] = i16(c.gen);
    EXPECT_EQ(FumanBars(50), c.boxes) << c.mibun << " " << c.fuman << "/" << c.gen;
  }
  F.BuKyuyou[50] = -1;  // chosen for a sortie
  // Rest bars follow BuKyuyou directly: 6 gives six, and -1 gives none.
  EXPECT_EQ(KyuyouBars(50), 0);
  F.BuKyuyou[50] = 6;
  EXPECT_EQ(KyuyouBars(50), 6);
  EXPECT_EQ(FumanBars(0), 0);
}

}  // namespace
