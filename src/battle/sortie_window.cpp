// Redrawing parts of the sortie window after a choice in it, so the rest of the window stays.
#include "battle/sortie_window.h"

#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "scenes/war_window_scenes.h"
#include "state/form1.h"

namespace velmora {
namespace {

// Slot buttons 68..75 index ButaiBu by button minus 67, so they are slots 1..8.
constexpr int kFirstSlotButton = 68, kLastSlotButton = 75;

void CandidateFace() {
  // GaitouBu is 1-based, so ListTop 0 shows the candidate at GaitouBu[1]; a top past GaitouSuu, or
  // an invalid general, falls to the dark box.
  const int top = F.ListTop + 1;
  const int bu = top >= 1 && top <= F.GaitouSuu ? F.GaitouBu[std::size_t(top)] : 0;
  if (bu > 0 && bu <= kBushoLast) {
    KaoByouga(9, 9, bu, 1, 0);
  } else {
    // No candidate listed: the face's place stays dark.
    constexpr int kFaceX = 144, kFaceY = 144, kFaceW = 96, kFaceH = 112;
    // The box reaches two pixels past the face on every side, covering 142..242 by 142..258.
    plat::FillBox(U.Display[1], kFaceX - 2, kFaceY - 2, kFaceX + kFaceW + 2, kFaceY + kFaceH + 2,
                  plat::Rgb(0, 0, 0));
  }
}

void SlotNames() {
  plat::Surface& d = U.Display[1];
  const int side = F.JunbiKun;
  if (side < 0 || side > kKunLast) return;
  for (int button = kFirstSlotButton; button <= kLastSlotButton; ++button) {
    const int bu = F.ButaiBu[std::size_t(button - 67)][std::size_t(side)];
    // The button picture is drawn even for an empty slot, so a name left from before is covered;
    // only valid generals get a name.
    PutWWCom(button);
    if (bu <= 0 || bu > kBushoLast) continue;
    const int x1 = U.ComX1[std::size_t(button)], y1 = U.ComY1[std::size_t(button)];
    const std::string& name = F.BuName[std::size_t(bu)];
    // A black copy one pixel up and left of the white one gives the name its shadow.
    MojiMigiyose(d, x1 + 37, y1 + 7, 11, true, plat::Rgb(0, 0, 0), name);
    MojiMigiyose(d, x1 + 38, y1 + 8, 11, true, plat::Rgb(255, 255, 255), name);
  }
  const int chosen = F.SentakuWaku;
  // SentakuWaku 0 means no slot is chosen.
  if (chosen == 0 || chosen > kLastSlotButton) return;
  const int x1 = U.ComX1[std::size_t(chosen)], y1 = U.ComY1[std::size_t(chosen)];
  const int x2 = U.ComX2[std::size_t(chosen)], y2 = U.ComY2[std::size_t(chosen)];
  struct Inset {
    int k;
    plat::Pixel colour;
  };
  // Four outlines inset 2, 3, 5 and 6 pixels from the button's edge, leaving inset 4 as the button
  // shows it.
  constexpr Inset kChosenFrame[] = {{2, plat::Rgb(255, 255, 255)},
                                    {3, plat::Rgb(0, 0, 0)},
                                    {5, plat::Rgb(80, 80, 80)},
                                    {6, plat::Rgb(60, 60, 60)}};
  for (const Inset& i : kChosenFrame)
    plat::DrawBox(d, x1 + i.k, y1 + i.k, x2 - i.k, y2 - i.k, i.colour);
}

}  // namespace

void ResetSWindow(int Kao, int GaiBu, int HeiYumi, int BuYaku) {
  if (Kao == 1) CandidateFace();
  if (GaiBu == 1) HyoujiGBusho();
  // The buttons have already moved the troops and arrows; only their digits are drawn again.
  if (HeiYumi == 1) HeiAndYumiya();
  if (BuYaku == 1) SlotNames();
  MasuTensou(1, 0, 3, 8, 31, 32);
}

}  // namespace velmora
