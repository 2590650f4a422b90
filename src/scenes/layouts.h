// The recurring layouts of the scenes: the message, the question, the black plate, the strip, the
// face windows and the action panel. Each draws into the work buffer; the scene's own words are
// written by the text routine it is handed, so one layout serves every scene that looks alike.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace velmora {

// A rectangle of 16-pixel cells, as the cell copy takes it.
struct Cells {
  double x1, y1, x2, y2;
};
inline constexpr Cells kWholeScreen{0, 0, 48, 36};

// Writes a scene's words into the work buffer once its layout stands.
using SceneText = std::function<void()>;

// Colours the layouts share.
inline constexpr plat::Pixel kFaceStripes = plat::Rgb(79, 79, 143);
inline constexpr plat::Pixel kGoldOutline = plat::Rgb(255, 208, 143);
inline constexpr plat::Pixel kPanelStripes = plat::Rgb(255, 166, 90);

// M: the small message window over cells (10,12)-(24,16), its text, then the copy to the screen.
void LayoutM(Cells copy, const SceneText& text);
// Q: the question window over cells (10,9)-(24,15) with the yes and no buttons, text, copy.
void LayoutQ(Cells copy, const SceneText& text);
// B: the message window with a black plate (170,202)-(390,262) for white text. Shown by the
// scene's animation, so nothing is copied here.
void LayoutB(const SceneText& text);
// S: the black strip (160,128)-(400,170) with a white outline over the map, and its text.
void LayoutS(const SceneText& text);
// F: a general's face window over cells (5,8)-(29,16). Buttons 21 and 22 take their places on the
// window's button row, so 22 closes it wherever another screen had moved it.
void LayoutF(int Bu1, std::initializer_list<int> buttons, const SceneText& text,
             plat::Pixel stripes = kFaceStripes);
// F2: the same three cells lower, over (5,11)-(29,19), with buttons 21 and 22 on its lower row.
void LayoutF2(int Bu1, std::initializer_list<int> buttons, const SceneText& text);
// P: the panel of an action in progress, with the action picture of HChip and a label plate.
// The map under the dialog area is kept in ChipT first, so the panel can be taken away again.
void LayoutP(const SceneText& text);

// A face window's speaker: his name and reading over the band, his lines in it (at most three).
// Drop is 48 for F2.
void FaceSpeech(int Bu1, const std::vector<std::string>& lines, int Drop = 0);
// A label in the middle of answer button n, as it stands now.
void AnswerLabel(int n, std::string_view text);

// Answer buttons 21 and 22 back on the face window's row, after a window that moved them lower.
void RestoreAnswerButtons();

// What a face window's offer costs, on a plate left of its answers.
void CostPlate(int gold);

// A one-line label centred on the label plate of P, in black.
void PanelLabel(std::string_view Moji);

}  // namespace velmora
