// The formation chart: a small picture of both armies' nine blocks on their ground, shown in the
// message window after each event. Each side's order gives its figure; the blocks move from their
// old places to the new ones while the event's casualties float away and its caption rises.
#include "battle/formation_chart.h"

#include <algorithm>

#include "battle/formation_table.h"
#include "battle/speech_window.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "field/order_codes.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

using plat::Rgb;

constexpr int kChartW = 320, kChartH = 160;
constexpr int kCentreX = 160, kCentreY = 80;
constexpr int kBlock = 16;
constexpr int kAttacker = 0, kDefender = 1;  // the chart's two sides

int LordOf(int i) { return i == kAttacker ? F.KouKun : F.ShuKun; }

// A figure aimed at one of the three leading slots (1 the commander, 2 the left wing, 3 the
// right); an aim at no slot keeps the figure the side had.
int Aimed(int slot, int figureAtSlot1, int now) {
  if (slot < 1 || slot > 3) return now;
  return figureAtSlot1 - (slot - 1);
}

int FigureFor(int i, int now) {
  const std::size_t me = std::size_t(LordOf(i)), enemy = std::size_t(LordOf(1 - i));
  const int order = F.Meirei[me];
  switch (order) {
    case kOrderNone: case kOrderFallBackReform: case kOrderFallBack: case kOrderFallBackMove:
    case kOrderMove: case kOrderRest: case kOrderRestNext: case kOrderReformNext:
    case kOrderMoveNext: case kOrderArrowsNext:
      return 0;
    case kOrderFallBackArrows: case kOrderArrows: case kOrderFireArrows:
      return 19;
    case kOrderHoldBack: case kOrderAdvance: case kOrderAdvanceAttack: case kOrderAttack:
      return 1;
    case kOrderCharge:
      return 2;
    case kOrderAllOut:
      return 3;
    case kOrderStrikeWeakest:
      return Aimed(F.YowaIchi[enemy], 8, now);
    case kOrderStrikeLeaderless: case kOrderStrikeConfused:
      return Aimed(F.NeraiIchi[me], 8, now);
    case kOrderEncircle:
      return F.ToppaFlg == 1 ? 14 : 4;
    case kOrderStrengthenWing:
      return Aimed(F.NeraiIchi[enemy], 11, now);
    case kOrderBreakThrough:
      return F.ToppaFlg == 1 ? 15 : 5;
    case kOrderParry:
      return 16;
    case kOrderDefend:
      return 12;
    case kOrderDefendCounter:
      return 13;
    case kOrderPlan:
      return 18;
    default:  // raising morale, calming, repairing, panic, a drive: the figure stays
      return now;
  }
}

void Ground(plat::Surface& s, int ox, int oy) {
  plat::FillBox(s, ox, oy, ox + kChartW, oy + kChartH, kBlack);
  auto colour = [](int lord) {
    const int t = F.Chikei[std::size_t(lord)];
    const ChartColour c = kChartTerrain[std::size_t(t >= 1 && t <= 5 ? t : 0)];
    return Rgb(c.r, c.g, c.b);
  };
  plat::FillBox(s, ox + 16, oy + 16, ox + 152, oy + 144, colour(F.KouKun));
  plat::FillBox(s, ox + 168, oy + 16, ox + 304, oy + 144, colour(F.ShuKun));
  const plat::Pixel grid = Rgb(120, 120, 120);
  for (int x = 32; x <= 288; x += 16) plat::DrawLine(s, ox + x, oy + 16, ox + x, oy + 144, grid);
  for (int y = 32; y <= 128; y += 16) plat::DrawLine(s, ox + 16, oy + y, ox + 304, oy + y, grid);
}

// Blocks 0..2 are the left wing's unit (slot 2), 3..5 the commander's (slot 1), 6..8 the right
// wing's (slot 3); each looks as its general's unit stands: normal, confused or over-advanced.
int BlockState(int i, int b) {
  constexpr int kSlotOfBlock[3] = {2, 1, 3};
  const int bu = F.ButaiBu[std::size_t(kSlotOfBlock[b / 3])][std::size_t(LordOf(i))];
  const int state = IsBusho(bu) ? F.ButaiJoutai[std::size_t(bu)] : 1;
  return state >= 1 && state <= 3 ? state : 1;
}

// The blocks are opaque squares, so a plain copy lays them over the ground. The defender's are
// drawn 16 pixels up and left of their places, which turns his figure round the chart's centre.
void PutBlock(int i, int b, int x, int y) {
  const int shift = i == kDefender ? kBlock : 0;
  GazouTensou(U.ChipT, x - shift, y - shift, kBlock, kBlock, U.Chip[7], i == kAttacker ? 32 : 48,
              kBlock * BlockState(i, b));
}

// The jitter of a side's blocks: a broken formation scatters them.
int Jitter(int i) {
  const int jin = F.Jin[std::size_t(LordOf(i))];
  return jin == 0 ? 18 : std::max(0, 12 - 2 * jin);
}

int Scatter(int J) { return int(RoundHalfEven(double(Floor(Rng().Rnd() * J)) - J / 2.0)); }

// Apart, an army in any figure but the drawn-back one stands 52 pixels further back; engaged,
// the drawn-back one stands 52 pixels forward.
int Shift(int i, int figure) {
  const int towardEnemy = i == kAttacker ? 52 : -52;
  const bool apart = F.Hanare != 0;
  if (apart && figure != 0) return -towardEnemy;
  if (!apart && figure == 0) return towardEnemy;
  return 0;
}

// A block on its way: (new - old) / part of the way from the old place.
int Between(int old, int now, double part) {
  return old + int(RoundHalfEven((now - old) / part));
}

}  // namespace

void HenkanJinkei() {
  for (int i : {kAttacker, kDefender}) {
    const int now = F.JinkeiNo[std::size_t(i)];
    F.JinkeiNo[std::size_t(i)] = u8(FigureFor(i, now));
  }
}

void JinkeiYomikomi() {
  for (int i : {kAttacker, kDefender}) F.JinSisha[std::size_t(i)] = F.SishaSuu[std::size_t(i)];
  EnsureSpeechCanvas();
  Ground(U.ChipT, 0, 0);
  for (int i : {kAttacker, kDefender}) {
    const std::size_t si = std::size_t(i);
    const int J = Jitter(i);
    const int f = F.JinkeiNo[si] < kFormationFigures ? F.JinkeiNo[si] : 0;
    const int s = Shift(i, f);
    for (int b = 0; b < 9; ++b) {
      const std::size_t sb = std::size_t(b);
      F.JinXMae[sb][si] = F.JinX[sb][si];
      F.JinYMae[sb][si] = F.JinY[sb][si];
      const int jx = Scatter(J), jy = Scatter(J);
      const BlockOffset o = kFormationTable[std::size_t(f)][sb];
      if (i == kAttacker) {
        F.JinX[sb][si] = i16(o.x + jx + s + kCentreX);
        F.JinY[sb][si] = i16(o.y + jy + kCentreY);
      } else {
        F.JinX[sb][si] = i16(jx + s - o.x + kCentreX);
        F.JinY[sb][si] = i16(jy - o.y + kCentreY);
      }
      PutBlock(i, b, F.JinXMae[sb][si], F.JinYMae[sb][si]);
    }
  }
}

void Jinkeizu() {
  HenkanJinkei();
  JinkeiYomikomi();
  F.SishaSuu[0] = F.SishaSuu[1] = 0;
}

void JinIdo() {
  plat::Surface& work = U.Display[1];
  Ground(work, kSpeechX, kSpeechY);
  int x0 = 0;
  const std::string caption = JinkeiStr(&x0);
  int k = 0;
  for (int j = 24; j >= 8; --j) {
    GazouTensou(U.ChipT, 0, 0, kChartW, kChartH, work, kSpeechX, kSpeechY);
    // A third of the way at once, then settling on the new places.
    const double part = j / 8.0;
    for (int i : {kAttacker, kDefender})
      for (int b = 0; b < 9; ++b) {
        const std::size_t sb = std::size_t(b), si = std::size_t(i);
        PutBlock(i, b, Between(F.JinXMae[sb][si], F.JinX[sb][si], part),
                 Between(F.JinYMae[sb][si], F.JinY[sb][si], part));
      }
    // Each side's casualties drift outward across its own half.
    if (F.JinSisha[0] > 0) {
      MojiByouga(U.ChipT, 190 - 4 * k, 118, 24, true, kBlack, F.JinSisha[0]);
      MojiByouga(U.ChipT, 192 - 4 * k, 120, 24, true, kWhite, F.JinSisha[0]);
    }
    if (F.JinSisha[1] > 0) {
      const int wide = F.JinSisha[1] > 999 ? 16 : 0;
      MojiByouga(U.ChipT, 54 + 4 * k - wide, 118, 24, true, kBlack, F.JinSisha[1]);
      MojiByouga(U.ChipT, 56 + 4 * k - wide, 120, 24, true, kWhite, F.JinSisha[1]);
    }
    MojiByouga(U.ChipT, x0 + 32, 160 - 2 * k, 12, true, kWhite, caption);
    GazouTensou(U.Display[0], kSpeechX, kSpeechY, kChartW, kChartH, U.ChipT, 0, 0);
    Matsu(20);
    k = int(RoundHalfEven(k + j / 6.0));
  }
  // The work buffer keeps the chart as the screen shows it.
  GazouTensou(work, kSpeechX, kSpeechY, kChartW, kChartH, U.ChipT, 0, 0);
  F.JinSisha[0] = F.JinSisha[1] = 0;
  F.KeiryakuHyouji = 0;
  F.KoukaHyouji = 0;
}

}  // namespace velmora
