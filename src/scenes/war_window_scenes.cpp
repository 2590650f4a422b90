/*
 * Draws the war-start windows on U.Display[1]. These are the sortie window, with its destination,
 * troop and arrow figures, eight arrow buttons, eight slot boxes and a paged candidate list, and
 * the city-lord window, with its list and the chosen lord's name and face. It also writes the text
 * of the city-lord prompt and of the relief question. Buttons take their rectangles from
 * U.ComX1..ComY2 by command number, so those rectangles must be set before drawing. Each list
 * shows five rows from F.ListTop, and the list and count routines end with MasuTensou, so each can
 * be redrawn alone.
 */
#include "scenes/war_window_scenes.h"

#include <algorithm>
#include <string>

#include "campaign/city_info.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "scenes/layouts.h"
#include "scenes/name_colours.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr plat::Pixel kGrid = plat::Rgb(128, 69, 45);
constexpr plat::Pixel kGround = plat::Rgb(92, 48, 30);
constexpr plat::Pixel kRowLine = plat::Rgb(143, 112, 111);
constexpr plat::Pixel kListGround = plat::Rgb(40, 26, 22);
constexpr plat::Pixel kBarBox = plat::Rgb(100, 0, 0);
constexpr plat::Pixel kBarStep = plat::Rgb(230, 40, 30);

plat::Surface& Work() { return U.Display[1]; }

void Label(int x, int y, const std::string& text) { MojiKage(Work(), x, y, text); }

void CentredOn(int n, const std::string& text) {
  const std::size_t i = std::size_t(n);
  // Text is set half its size-11 width left of the rectangle's centre and 7 above it.
  const int cx = (U.ComX1[i] + U.ComX2[i]) / 2, cy = (U.ComY1[i] + U.ComY2[i]) / 2;
  MojiKage(Work(), cx - MapTextWidth(11, text) / 2, cy - 7, text);
}

// A framed button with its word, like the answers of the dialogues.
void WordButton(int n, const std::string& text) {
  PutWCom(n);
  CentredOn(n, text);
}

// A small arrow plate: up (+1) or down (-1), or a page arrow left (-2) and right (+2).
void ArrowButton(int n, int way) {
  plat::Surface& d = Work();
  const std::size_t i = std::size_t(n);
  const int x1 = U.ComX1[i], y1 = U.ComY1[i], x2 = U.ComX2[i], y2 = U.ComY2[i];
  plat::FillBox(d, x1, y1, x2, y2, plat::Rgb(28, 20, 16));
  plat::FillBox(d, x1 + 2, y1 + 2, x2 - 2, y2 - 2, plat::Rgb(201, 162, 74));
  plat::FillBox(d, x1 + 3, y1 + 3, x2 - 3, y2 - 3, plat::Rgb(140, 42, 30));
  const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  for (int k = 0; k <= 5; ++k) {
    if (way == 1 || way == -1) {
      // For an up arrow, row k lies at cy+k-3 and is 2k+1 wide: the tip is at cy-3 and the
      // 11-pixel base at cy+2. Down flips it, and the page arrows do the same in columns, with +2
      // pointing right.
      const int y = cy + (way == 1 ? k - 3 : 3 - k);
      plat::DrawLine(d, cx - k, y, cx + k, y, kWhite);
    } else {
      const int x = cx + (way == 2 ? 3 - k : k - 3);
      plat::DrawLine(d, x, cy - k, x, cy + k, kWhite);
    }
  }
  // The big steps (ten at a time) are marked twice.
  if ((n == 60 || n == 62 || n == 64 || n == 66)) {
    // The extra bar sits 3 pixels beyond the base: below an up arrow and above a down arrow.
    const int y = way == 1 ? cy + 5 : cy - 5;
    plat::DrawLine(d, cx - 5, y, cx + 5, y, kWhite);
  }
}

// One candidate row: name in the colour of his status, the letter of the rating the slot asks
// for, and for all but a lord the discontent bar in steps of 15 %.
void CandidateRow(int x, int y, int bu, int code) {
  plat::Surface& d = Work();
  MojiByouga(d, x + 1, y + 1, 11, true, kBlack, F.BuName[bu]);
  MojiByouga(d, x, y, 11, true, ClassColour(bu), F.BuName[bu]);
  // The rating depends on the slot code: 71 reads BuGunshi, 72..75 read BuBuyuu, and any other
  // code, such as 70 from the city-lord list, reads BuShogun.
  int rating = F.BuShogun[bu];
  if (code == 71) rating = F.BuGunshi[bu];
  if (code >= 72 && code <= 75) rating = F.BuBuyuu[bu];
  MojiKage(d, x + 58, y, HyoukaMoji(rating, 1));
  if (F.BuMibun[bu] == 1) return;
  // The divisor is at least 1, so a zero BuFumanGen cannot divide by zero.
  const int gen = std::max<int>(F.BuFumanGen[bu], 1);
  // The bar counts whole 15 % steps, clamped to 0..7: 45 of 100 gives 45 % and 3 steps. Seven
  // 5-pixel steps end at x+118, inside the box's edge at x+120.
  const int steps = std::clamp(F.BuFuman[bu] * 100 / gen / 15, 0, 7);
  plat::FillBox(d, x + 84, y + 3, x + 84 + 36, y + 10, kBarBox);
  for (int k = 0; k < steps; ++k)
    plat::FillBox(d, x + 85 + 5 * k, y + 4, x + 88 + 5 * k, y + 9, kBarStep);
}

void ListPlate(int x1, int y1, int x2, int y2) {
  plat::FillBox(Work(), x1, y1, x2, y2, kListGround);
  plat::DrawBox(Work(), x1, y1, x2, y2, kRowLine);
}

void DestinationLine() {
  const std::string city = F.ToshiName[F.SelTo];
  const bool one = city.size() <= 3;  // a one-character city name sits further in
  const int labelX = one ? 306 : 300, daysX = one ? 390 : 396;
  // The distance table depends on whether the acting lord is the player's. With a distance of 12
  // the line reads 18日.
  const int days = F.KouKun == F.MyKun ? 30 - F.ToshiKyori[F.SelTo][F.KunHonkyo[F.KouKun]]
                                       : 30 - F.ToshiEnkyori[F.SelTo][F.KunHonkyo[F.MyKun]];
  Label(labelX, 164, "目的地:");
  MojiByouga(Work(), labelX + 57, 165, 11, true, kBlack, city);
  MojiByouga(Work(), labelX + 56, 164, 11, true, CityColour(), city);
  Label(daysX, 164, "日数:");
  Label(daysX + 40, 164, std::to_string(days) + "日");
}

}  // namespace

void PutWWCom(int ComFlg0) {
  plat::Surface& d = Work();
  const std::size_t i = std::size_t(ComFlg0);
  const int x1 = U.ComX1[i], y1 = U.ComY1[i], x2 = U.ComX2[i], y2 = U.ComY2[i];
  plat::FillBox(d, x1, y1, x2, y2, plat::Rgb(20, 14, 12));
  plat::DrawBox(d, x1 + 1, y1 + 1, x2 - 1, y2 - 1, plat::Rgb(201, 162, 74));
  plat::FillBox(d, x1 + 2, y1 + 2, x2 - 2, y2 - 2, plat::Rgb(70, 44, 34));
}

void HeiAndYumiya() {
  plat::Surface& d = Work();
  const int kun = F.MyKun;
  // The digit cells are cleared first, so a shorter redraw leaves no old digits behind.
  plat::FillBox(d, 292, 217, 348, 238, kListGround);
  plat::FillBox(d, 420, 217, 476, 238, kListGround);
  const i32 hei = F.ShutsuHei[kun], ya = F.Yumiya[kun];
  // Only two digits of each count are shown. For troops these are the ten-thousands and thousands,
  // written before 千, so 23500 shows 2 and 3. For arrows they are the tens and units, so 47 shows
  // 4 and 7.
  MojiKage(d, 298, 220, std::to_string(hei / 10000 % 10));
  MojiKage(d, 322, 220, std::to_string(hei / 1000 % 10));
  MojiKage(d, 426, 220, std::to_string(ya / 10 % 10));
  MojiKage(d, 450, 220, std::to_string(ya % 10));
  MasuTensou(1, 0, 16, 11, 31, 17);
}

void HyoujiGBusho() {
  ListPlate(72, 284, 256, 500);
  Label(91, 291, "名前");
  Label(132, 291, "能力");
  Label(170, 291, "不満");
  for (int r = 0; r < 5; ++r) {
    const int y = 312 + 32 * r;
    for (int k = 0; k < 32; k += 4) plat::DrawLine(Work(), 74, y + k, 254, y + k, kListGround);
    plat::DrawLine(Work(), 74, y, 254, y, kRowLine);
    // p is a 1-based index into F.GaitouBu: with ListTop 5 the rows show candidates 6..10, and
    // rows past GaitouSuu stay empty.
    const int p = F.ListTop + r + 1;
    if (p >= 1 && p <= F.GaitouSuu) CandidateRow(80, y + 10, F.GaitouBu[p], F.SentakuWaku);
  }
  plat::DrawLine(Work(), 74, 472, 254, 472, kRowLine);
  // Page arrows are drawn only when ListPageFlg is -1.
  if (F.ListPageFlg == -1) {
    ArrowButton(58, -2);
    ArrowButton(59, 2);
  }
  MasuTensou(1, 0, 4, 17, 16, 32);
}

void ShutsujinWindow() {
  plat::Surface& d = Work();
  MakeWindow(1, 3, 8, 30, 31, -1);
  plat::FillBox(d, 64, 144, 480, 496, kGround);
  for (int y = 144; y <= 496; y += 2) plat::DrawLine(d, 64, y, 480, y, kGrid);
  WordButton(51, "出陣");
  WordButton(52, "中止");
  plat::FillBox(d, 142, 142, 242, 258, kBlack);
  DestinationLine();
  // n % 4 < 2 makes 60, 61, 64 and 65 point up and 62, 63, 66 and 67 point down. Within each pair,
  // the even number is the ten-step button.
  for (int n = 60; n <= 67; ++n) ArrowButton(n, n % 4 < 2 ? 1 : -1);
  Label(268, 220, "兵");
  Label(350, 220, "千");
  Label(396, 220, "矢");
  for (int n = 68; n <= 75; ++n) PutWWCom(n);
  Label(320, 285, "【大将】");
  Label(400, 285, "【軍師】");
  Label(296, 349, "【左将軍】");
  Label(408, 349, "【右将軍】");
  Label(360, 413, "【武将】");
  HeiAndYumiya();
  HyoujiGBusho();
}

void JoushuDisplay() {
  plat::Surface& d = Work();
  ListPlate(112, 184, 272, 380);
  Label(128, 190, "名前");
  Label(178, 190, "将軍");
  Label(214, 190, "不満");
  for (int r = 0; r < 5; ++r) {
    const int y = 216 + 32 * r;
    plat::DrawLine(d, 114, y, 270, y, kRowLine);
    const int p = F.ListTop + r + 1;
    if (p >= 1 && p <= F.GaitouSuu) CandidateRow(128, y + 9, F.GaitouBu[p], 70);
  }
  plat::FillBox(d, 112, 388, 240, 420, kGround);
  if (F.ListPageFlg == -1) {
    ArrowButton(86, -2);
    ArrowButton(87, 2);
  }
  // The chosen city lord, by name and face.
  plat::FillBox(d, 296, 184, 464, 372, kListGround);
  plat::DrawBox(d, 296, 184, 464, 372, kRowLine);
  const int kun = F.JunbiKun;
  // A lord number outside 1..kKunLast gives 0, which is then written as なし.
  const int bu = kun >= 1 && kun <= kKunLast ? F.ButaiBu[9][kun] : 0;
  Label(306, 192, "城主");
  Label(338, 192, "：");
  if (bu > 0 && bu <= kBushoLast) {
    MojiByouga(d, 355, 193, 11, true, kBlack, F.BuName[bu]);
    MojiByouga(d, 354, 192, 11, true, ClassColour(bu), F.BuName[bu]);
    KaoByouga(20, 14, bu, 1, 1);
  } else {
    Label(354, 192, "なし");
  }
  MasuTensou(1, 0, 5, 9, 30, 29);
}

void JoushuBase() {
  plat::Surface& d = Work();
  MakeWindow(1, 5, 9, 29, 28, -1);
  plat::FillBox(d, 96, 160, 464, 448, kGround);
  for (int y = 160; y <= 448; y += 2) plat::DrawLine(d, 96, y, 464, y, kGrid);
  Label(112, 164, "城主を選択して下さい");
  WordButton(89, "決定");
  WordButton(88, "取消");
  JoushuDisplay();
}

void WarStartWindowText() {
  // Centres a line on column 280.
  auto centred = [](int y, const std::string& text) {
    MojiKage(Work(), 280 - MapTextWidth(11, text) / 2, y, text);
  };
  // These checks are separate, and a mode that matches neither writes nothing.
  if (F.GameMode == kModeCityLordPrompt) centred(216, "城主を選択して下さい");
  if (F.GameMode == kModeOfferRelief) {
    centred(172, "援軍を派遣しますか？");
    CentredOn(17, "はい");
    CentredOn(18, "いいえ");
  }
}

void CityLordPromptScene() { LayoutM({10, 11, 25, 17}, [] { WarStartWindowText(); }); }

void ReliefQuestionScene() { LayoutQ(kWholeScreen, [] { WarStartWindowText(); }); }

}  // namespace velmora
