/*
 * Builds the options window and the save question on top of it. MakeOptionWindow paints the parts
 * that never change into ChipT, so it has to run before OptionSaibyouga. OptionSaibyouga copies
 * that picture into the work buffer and then draws the changing state over it: the speed markers,
 * the chosen slot and each slot's lord and date. SaveQuestionWindow moves buttons 17 and 18 down
 * into its own rows, and AnswerButtonsBack moves them back to the rows the other questions use.
 */
#include "scenes/option_window.h"

#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "scenes/title_menu.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr plat::Pixel kBar = plat::Rgb(80, 65, 57);
constexpr int kWindowX = 72, kWindowY = 152;

// A row of ten boxes, one every 24 pixels, with 速 at the left end and 遅 at the right, so speed 0
// is the fastest.
void SpeedRow(plat::Surface& c, int y0) {
  BevelFrame(c, 146, y0 - 6, 400, y0 + 30);
  plat::FillBox(c, 152, y0 + 1, 393, y0 + 23, kBar);
  for (int j = 0; j <= 9; ++j) {
    const int x0 = 152 + 24 * j;
    plat::DrawBox(c, x0 + 5, y0 + 5, x0 + 19, y0 + 19, plat::Rgb(207, 192, 175));
  }
  MojiByouga(c, 159, y0 + 7, 9, false, plat::Rgb(175, 176, 159), "速");
  MojiByouga(c, 375, y0 + 7, 9, false, plat::Rgb(175, 176, 159), "遅");
}

}  // namespace

void MakeOptionWindow() {
  plat::Surface& c = U.ChipT;
  c.Resize(416, 272);
  c.Fill(plat::Rgb(111, 112, 95));
  BevelFrame(c, 0, 0, 416, 272, 0);
  for (int y = 8; y <= 264; y += 2) plat::DrawLine(c, 8, y, 408, y, kBlack);
  MojiFuchi(c, 12, 30, 36, "内政メッセージ");
  MojiFuchi(c, 12, 30, 68, "戦闘メッセージ");
  SpeedRow(c, 32);
  SpeedRow(c, 64);

  BevelFrame(c, 16, 96, 400, 256);
  for (int y = 102; y <= 250; y += 2) plat::DrawLine(c, 23, y, 393, y, plat::Rgb(127, 48, 47));
  for (int k = 0; k <= 2; ++k) {
    const int y = 116 + 48 * k;
    BevelFrame(c, 34, y - 6, 302, y + 30);
    plat::FillBox(c, 40, y, 296, y + 24, kBlack);
    plat::FillBox(c, 41, y + 1, 295, y + 23, kBar);
  }
  for (int k = 0; k <= 2; ++k) {
    const int y = 108 + 48 * k;
    BevelFrame(c, 315, y, 379, y + 44);
    plat::FillBox(c, 322, y + 7, 372, y + 37, kBlack);
    plat::FillBox(c, 323, y + 8, 371, y + 36, plat::Rgb(207, 136, 111));
  }
  MojiFuchi(c, 12, 331, 123, "保存");
  MojiFuchi(c, 12, 331, 171, "読込");
  MojiFuchi(c, 11, 327, 219, "閉じる");
}

void OptionSaibyouga() {
  plat::Surface& d = U.Display[1];
  GazouTensou(d, kWindowX, kWindowY, 416, 272, U.ChipT, 0, 0);
  // The window sits at x 72 and the row starts at 152, so 224 is box 0. Speed 3 gives 296, and the
  // white outline at 300..316 fits one pixel outside that box's 301..315.
  const int xn = 224 + 24 * F.NaiseiMsgSpeed;
  plat::DrawBox(d, xn + 4, 188, xn + 20, 204, kWhite);
  const int xs = 224 + 24 * F.SentouMsgSpeed;
  plat::DrawBox(d, xs + 4, 220, xs + 20, 236, kWhite);
  // The new-game line of the title leaves 3 here: no slot is marked until one is chosen.
  if (F.SaveSlot <= 2)
    plat::FillBox(d, 115, 271 + 48 * F.SaveSlot, 365, 289 + 48 * F.SaveSlot,
                  plat::Rgb(255, 208, 143));

  static constexpr const char* kEmptySlot[3] = {"ファイル１", "ファイル２", "ファイル３"};
  for (int s = 0; s <= 2; ++s) {
    const int y = 272 + 48 * s;
    const std::string name = SlotLordName(s);
    if (name.empty()) {
      MojiFuchi(d, 13, 206, y, kEmptySlot[s]);
      continue;
    }
    const int nen = F.SlotNen[std::size_t(s)], tsuki = F.SlotTsuki[std::size_t(s)];
    // Three-character names start further left, and two-digit numbers move left by 5 pixels, so
    // the columns stay lined up.
    MojiFuchi(d, 13, NameCharacters(name) == 3 ? 128 : 138, y, name);
    MojiFuchi(d, 13, nen >= 10 ? 203 : 208, y, nen);
    MojiFuchi(d, 13, 240, y, "年目");
    MojiFuchi(d, 13, tsuki >= 10 ? 283 : 288, y, tsuki);
    MojiFuchi(d, 13, 320, y, "月");
  }
}

void SaveQuestionWindow() {
  // These rows hold only while the question is open; AnswerButtonsBack must run after it closes.
  for (int n : {17, 18}) {
    U.ComY1[std::size_t(n)] = 304;
    U.ComY2[std::size_t(n)] = 336;
  }
  MakeWindow(1, 10, 14, 24, 21, -1);
  PutWCom(17);
  PutWCom(18);
  SaveQuestionText();
}

void AnswerButtonsBack() {
  for (int n : {17, 18}) {
    U.ComY1[std::size_t(n)] = 208;
    U.ComY2[std::size_t(n)] = 240;
  }
}

void SaveQuestionText() {
  static constexpr const char* kQuestion[3] = {"ファイル１に上書きします", "ファイル２に上書きします",
                                               "ファイル３に上書きします"};
  // A slot above 2, such as the 3 a new game leaves, falls back to the first text and keeps the
  // index inside kQuestion.
  const std::string first = kQuestion[F.SaveSlot <= 2 ? F.SaveSlot : 0];
  constexpr int kCentre = 280;
  MojiKage(U.Display[1], kCentre - MapTextWidth(11, first) / 2, 250, first);
  MojiKage(U.Display[1], kCentre - MapTextWidth(11, "よろしいですか？") / 2, 272, "よろしいですか？");
  MojiKage(U.Display[1], 209, 312, "はい");
  MojiKage(U.Display[1], 316, 312, "いいえ");
}

void YomikomiError() {
  KoukaOn(2);
  plat::Surface& screen = U.Display[0];
  // The message is drawn straight onto the screen; after the pause, the work buffer is copied back
  // over it.
  plat::FillBox(screen, 160, 240, 400, 360, kBlack);
  MojiByouga(screen, 176, 256, 11, false, kWhite, "ファイルを読み込めません。");
  MojiByouga(screen, 176, 288, 11, false, kWhite, "バージョンを確認して下さい。");
  Matsu(2000);
  MasuTensou(1, 0, 0, 0, 48, 36);
}

}  // namespace velmora
