// The formation chart: each side's figure from its order, the blocks' places with their scatter
// and the shift of an army apart or engaged, the caption, and the casualties drifting away.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/formation_chart.h"
#include "battle/formation_table.h"
#include "draw/ui.h"
#include "field_battle_fixture.h"
#include "state/form1.h"

namespace {

using velmora::F;
using velmora::U;

struct FormationChart : FieldBattleScreen {
  // Lays the blocks out `times` times and gathers each block's offset from its figure's place,
  // less the shift: what the scatter added.
  std::vector<int> Scatter(int side, int times) {
    std::vector<int> seen;
    for (int t = 0; t < times; ++t) {
      velmora::JinkeiYomikomi();
      const auto& figure = velmora::kFormationTable[F.JinkeiNo[std::size_t(side)]];
      for (int b = 0; b < 9; ++b) {
        const auto o = figure[std::size_t(b)];
        const int x = F.JinX[std::size_t(b)][std::size_t(side)],
                  y = F.JinY[std::size_t(b)][std::size_t(side)];
        seen.push_back(side == 0 ? x - o.x - 160 : x + o.x - 160);
        seen.push_back(side == 0 ? y - o.y - 80 : y + o.y - 80);
      }
    }
    return seen;
  }
};

TEST_F(FormationChart, AFormationAtZeroScattersItsBlocksAndAWholeOneStandsExactly) {
  F.Hanare = 0;
  F.JinkeiNo[0] = 1;  // advancing: no shift when engaged
  F.JinkeiNo[1] = 1;
  F.Jin[kou] = 0;
  F.Jin[shu] = 6;
  const std::vector<int> scattered = Scatter(0, 40);
  EXPECT_EQ(*std::min_element(scattered.begin(), scattered.end()), -9);
  EXPECT_EQ(*std::max_element(scattered.begin(), scattered.end()), 8);
  const std::vector<int> exact = Scatter(1, 5);
  EXPECT_TRUE(std::all_of(exact.begin(), exact.end(), [](int d) { return d == 0; }));
}

TEST_F(FormationChart, ApartTheArmiesStandBackAndEngagedTheDrawnBackOnesComeForward) {
  F.Jin[kou] = F.Jin[shu] = 6;
  struct Case {
    int hanare, figure, attackerShift;
  } cases[] = {{10, 1, -52}, {10, 0, 0}, {0, 1, 0}, {0, 0, 52}};
  for (const Case& c : cases) {
    F.Hanare = velmora::i16(c.hanare);
    F.JinkeiNo[0] = F.JinkeiNo[1] = velmora::u8(c.figure);
    velmora::JinkeiYomikomi();
    const auto o = velmora::kFormationTable[std::size_t(c.figure)][4];
    EXPECT_EQ(F.JinX[4][0], o.x + c.attackerShift + 160) << c.hanare << "/" << c.figure;
    // The defender's figure is the attacker's turned round the chart's centre.
    EXPECT_EQ(F.JinX[4][1], -o.x - c.attackerShift + 160) << c.hanare << "/" << c.figure;
    EXPECT_EQ(F.JinY[4][1], -o.y + 80);
  }
  // The old places are kept for the movement.
  const auto before = F.JinX;
  velmora::JinkeiYomikomi();
  EXPECT_EQ(F.JinXMae, before);
}

TEST_F(FormationChart, EachSidesOrderGivesItsFigure) {
  struct Case {
    int order, figure;
  } cases[] = {{8, 0}, {31, 19}, {22, 1}, {42, 2}, {43, 3}, {61, 12}, {62, 13}, {70, 18},
               {57, 16}, {1, 7}, {23, 7}};
  for (const Case& c : cases) {
    F.JinkeiNo[0] = 7;
    F.Meirei[kou] = velmora::i16(c.order);
    velmora::HenkanJinkei();
    EXPECT_EQ(F.JinkeiNo[0], c.figure) << c.order;
  }
  // Aimed orders follow the slot they aim at; a break-through changes the encircling figures.
  F.Meirei[kou] = 51;
  F.YowaIchi[shu] = 3;
  velmora::HenkanJinkei();
  EXPECT_EQ(F.JinkeiNo[0], 6);
  F.Meirei[shu] = 55;
  F.NeraiIchi[kou] = 2;
  velmora::HenkanJinkei();
  EXPECT_EQ(F.JinkeiNo[1], 10);
  F.Meirei[shu] = 54;
  F.ToppaFlg = 1;
  velmora::HenkanJinkei();
  EXPECT_EQ(F.JinkeiNo[1], 14);
}

TEST_F(FormationChart, TheCaptionNamesTheEffectInTheHalfOfTheArmyItConcerns) {
  F.KoudouKun = velmora::u8(kou);
  F.AiteKun = velmora::u8(shu);
  struct Case {
    int step, order, plan, planShown, effect, victimJin;
    std::string caption;
    int x0;
  } cases[] = {
      {29, 1, 0, 0, 0, 6, "士気上昇", 0},
      {29, 42, 0, 0, 1, 3, "陣減少", 160},
      {29, 42, 0, 0, 1, 0, "陣崩壊", 160},
      {29, 42, 0, 0, 0, 3, "", 0},
      {72, 70, 15, 1, 0, 6, "焼死", 160},
      {72, 70, 11, 1, 0, 6, "矢", 0},
      {112, 41, 0, 0, 0, 6, "単独攻撃", 0},
      {126, 1, 15, 1, 0, 6, "", 0},
      {190, 41, 0, 0, 12, 6, "士気減少", 0},
  };
  for (const Case& c : cases) {
    F.YasenStep = velmora::i16(c.step);
    F.Meirei[kou] = velmora::i16(c.order);
    F.Keiryaku[kou] = velmora::i16(c.plan);
    F.KeiryakuHyouji = velmora::u8(c.planShown);
    F.KoukaHyouji = velmora::u8(c.effect);
    F.Jin[shu] = velmora::i16(c.victimJin);
    int x0 = -1;
    EXPECT_EQ(velmora::JinkeiStr(&x0), c.caption) << c.step << "/" << c.order;
    if (!c.caption.empty()) {
      EXPECT_EQ(x0, c.x0) << c.caption;
    }
  }
}

// The leftmost white pixel of the chart's rows where the casualties are written, in the first
// frame of the movement.
int CasualtiesLeftEdge(RecordedScenes& scenes, int defenderLosses) {
  F.JinSisha[0] = 0;
  F.JinSisha[1] = defenderLosses;
  F.YasenStep = 126;  // no caption
  scenes.Mark();
  velmora::JinIdo();
  const plat::Surface& first = scenes.recorder.screens.front();
  for (int x = 224; x < 544; ++x)
    for (int y = 96 + 118; y < 96 + 150; ++y)
      if (first.at(x, y) == plat::Rgb(255, 255, 255)) return x - 224;
  return -1;
}

TEST_F(FormationChart, TheDefendersLossesInThousandsStartSixteenPixelsFurtherLeft) {
  velmora::JinkeiYomikomi();
  const int hundreds = CasualtiesLeftEdge(*this, 999);
  const int thousands = CasualtiesLeftEdge(*this, 9000);
  ASSERT_GT(hundreds, 56);
  EXPECT_EQ(thousands, hundreds - 16);
}

TEST_F(FormationChart, TheMovementTakesSeventeenFramesAndClearsWhatItShowed) {
  F.SishaSuu[0] = 1200;
  F.SishaSuu[1] = 300;
  velmora::Jinkeizu();
  EXPECT_EQ(F.JinSisha[0], 1200);
  EXPECT_EQ(F.SishaSuu[0], 0);
  EXPECT_EQ(F.SishaSuu[1], 0);
  F.KeiryakuHyouji = 1;
  F.KoukaHyouji = 1;
  Mark();
  velmora::JinIdo();
  EXPECT_EQ(Events(), std::vector<std::string>(17, "w20"));
  EXPECT_EQ(F.JinSisha[0], 0);
  EXPECT_EQ(F.JinSisha[1], 0);
  EXPECT_EQ(F.KeiryakuHyouji, 0);
  EXPECT_EQ(F.KoukaHyouji, 0);
  // The blocks end on their new places: the attacker's commander block is drawn there.
  const int x = 224 + F.JinX[4][0], y = 96 + F.JinY[4][0];
  EXPECT_EQ(U.Display[0].at(x, y), U.Chip[7].at(32, 16));
}

}  // namespace
