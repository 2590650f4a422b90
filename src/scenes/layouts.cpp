/*
 * Draws the scenes' recurring layouts into the work buffer U.Display[1]. Each one builds its
 * window, plate or panel first and calls the handed text routine last, so the words lie over the
 * stripes and faces. M and Q then copy the chosen cells to the screen, while B, S, F and P leave
 * the showing to their scene. The two face windows share one routine that is shifted down by a
 * pixel drop. Buttons 21 and 22 are placed on the window's row, and RestoreAnswerButtons puts them
 * back at drop zero.
 */
#include "scenes/layouts.h"

#include <cstddef>
#include <string>

#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {
namespace {


// The face windows share their drawing; F2 is F moved down by Drop pixels (three cells).
void FaceWindow(int Drop, int Bu1, std::initializer_list<int> buttons, const SceneText& text,
                plat::Pixel stripes) {
  plat::Surface& d = U.Display[1];
  // Cells are 16 pixels, so a Drop of 48 moves the window three cells, from rows 8..16 to rows
  // 11..19.
  const int cellDrop = Drop / 16;
  MakeWindow(1, 5, 8 + cellDrop, 29, 16 + cellDrop, -1);
  // Every second row from 163 to 223 is drawn, which makes 31 stripe lines.
  for (int y = 163; y <= 223; y += 2) plat::DrawLine(d, 200, y + Drop, 463, y + Drop, stripes);
  plat::DrawBox(d, 202, 165 + Drop, 461, 221 + Drop, kGoldOutline);
  KaoByouga(6, 9 + cellDrop, Bu1, 1, 1);
  // Other screens move the two answer buttons; here they sit on this window's button row.
  for (int n : buttons) {
    // Only 21 and 22 are moved; any other button in the list is drawn wherever it already stands.
    if (n == 21) SetCommand(21, 272, 224 + Drop, 368, 256 + Drop);
    if (n == 22) SetCommand(22, 368, 224 + Drop, 464, 256 + Drop);
    PutWCom(n);
  }
  if (text) text();
}

}  // namespace

void LayoutM(Cells copy, const SceneText& text) {
  MakeWindow(1, 10, 12, 24, 16, -1);
  if (text) text();
  // The copy comes after the text, so the screen receives the window with its words in one step.
  MasuTensou(1, 0, copy.x1, copy.y1, copy.x2, copy.y2);
}

void LayoutQ(Cells copy, const SceneText& text) {
  MakeWindow(1, 10, 9, 24, 15, -1);
  PutWCom(17);
  PutWCom(18);
  if (text) text();
  MasuTensou(1, 0, copy.x1, copy.y1, copy.x2, copy.y2);
}

void LayoutB(const SceneText& text) {
  MakeWindow(1, 10, 12, 24, 16, -1);
  plat::FillBox(U.Display[1], 170, 202, 390, 262, kBlack);
  if (text) text();
}

void LayoutS(const SceneText& text) {
  plat::Surface& d = U.Display[1];
  plat::FillBox(d, 160, 128, 400, 170, kBlack);
  plat::DrawBox(d, 162, 130, 398, 168, kWhite);
  if (text) text();
}

void LayoutF(int Bu1, std::initializer_list<int> buttons, const SceneText& text,
             plat::Pixel stripes) {
  FaceWindow(0, Bu1, buttons, text, stripes);
}

void LayoutF2(int Bu1, std::initializer_list<int> buttons, const SceneText& text) {
  FaceWindow(48, Bu1, buttons, text, kFaceStripes);
}

void LayoutP(const SceneText& text) {
  plat::Surface& d = U.Display[1];
  // The command panel is redrawn and closed, and the dialog area is saved, before the panel is
  // drawn, so what is saved holds no part of the panel.
  MasuTensou(2, 1, 34, 9, 48, 17);
  ComFuka();
  SaveDialogArea();
  MasuTensou(1, 0, 0, 0, 48, 36);

  MakeWindow(1, 12, 7, 22, 18, -1);
  for (int y = 120; y <= 296; y += 2) plat::DrawLine(d, 200, y, 360, y, kPanelStripes);
  plat::DrawBox(d, 203, 123, 357, 294, kBlack);
  plat::DrawBox(d, 204, 124, 356, 293, kBlack);
  plat::FillBox(d, 215, 135, 343, 232, kBlack);
  // The first 123-pixel-wide frame of HChip; the capital move slides later offsets of the same
  // picture into this window.
  GazouTensou(d, 218, 138, 123, 92, U.HChip, 0, 0);
  plat::FillBox(d, 219, 246, 339, 274, kBlack);
  plat::FillBox(d, 220, 247, 338, 273, kGoldOutline);
  plat::DrawBox(d, 222, 249, 336, 271, kFaceStripes);
  if (text) text();
}

void FaceSpeech(int Bu1, const std::vector<std::string>& lines, int Drop) {
  // A number outside the roster draws nothing at all, not even the name.
  if (Bu1 < 1 || Bu1 > kBushoLast) return;
  constexpr int kBandCentre = 331;
  const std::string name = F.BuName[std::size_t(Bu1)] + "（" + F.BuYomi[std::size_t(Bu1)] + "）";
  MojiKage(U.Display[1], kBandCentre - MapTextWidth(11, name) / 2, 146 + Drop, name);
  // Any lines beyond three are dropped; the three sit at 170, 186 and 202 plus Drop.
  for (std::size_t i = 0; i < lines.size() && i < 3; ++i)
    MojiKage(U.Display[1], 206, 170 + Drop + 16 * int(i), lines[i]);
}

void AnswerLabel(int n, std::string_view text) {
  const std::size_t i = std::size_t(n);
  const int cx = (U.ComX1[i] + U.ComX2[i]) / 2;
  MojiKage(U.Display[1], cx - MapTextWidth(11, text) / 2, U.ComY1[i] + 8, text);
}

void RestoreAnswerButtons() {
  SetCommand(21, 272, 224, 368, 256);
  SetCommand(22, 368, 224, 464, 256);
}

void CostPlate(int gold) {
  plat::Surface& d = U.Display[1];
  // There are 31 rows that alternate by parity, with odd rows in the lighter red. The fill reaches
  // x 273, one pixel past the outline.
  for (int y = 225; y <= 255; ++y)
    plat::DrawLine(d, 200, y, 273, y, y % 2 ? plat::Rgb(180, 62, 48) : plat::Rgb(162, 55, 43));
  plat::DrawBox(d, 200, 225, 272, 255, kGoldOutline);
  // The number is centred on x 236; a 30-pixel-wide number starts at 221.
  MojiFuchi(d, 18, 236 - MapTextWidth(18, std::to_string(gold)) / 2, 228, std::to_string(gold));
}

void PanelLabel(std::string_view Moji) {
  constexpr int kSize = 14;
  // x 279 is the middle of LayoutP's label plate (220..338).
  MojiByouga(U.Display[1], 279 - MapTextWidth(kSize, Moji) / 2, 253, kSize, true, kBlack, Moji);
}

}  // namespace velmora
