// The partial redraws of the field battle: after an event only the parts of the panels it
// changed are restored from the background, drawn again and shown; a spent front line makes way
// for the next one with a short slide.
#include "battle/partial_redraw.h"

#include "battle/battle_indicators.h"
#include "battle/battle_screen.h"
#include "battle/field_parts.h"
#include "battle/siege_pieces.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/pacing.h"
#include "state/form1.h"

namespace velmora {
namespace {

// An area of one side's panel in cells (halves allowed); the defender's stands at dx2 instead
// of the attacker's x1..x2.
struct CellArea {
  double x1, y1, x2, y2;
  double defenderX1, defenderX2;
  void Restore(int side) const { Copy(2, 1, side); }
  void Show(int side) const { Copy(1, 0, side); }
  void Copy(int from, int to, int side) const {
    if (side == kAttackerSide)
      MasuTensou(from, to, x1, y1, x2, y2);
    else
      MasuTensou(from, to, defenderX1, y1, defenderX2, y2);
  }
};

constexpr CellArea kFaces{7, 20, 12, 32, 36, 41};
constexpr CellArea kFlags{2.5, 5, 11.5, 7, 36.5, 45.5};
constexpr CellArea kField{2.5, 7, 11.5, 15, 36.5, 45.5};
constexpr CellArea kFormation{2, 15.5, 12, 17.5, 36, 46};
constexpr CellArea kFatigue{2, 17.5, 12, 19.5, 36, 46};

// The arrow count of a side, and the clock between the panels.
constexpr int kArrowW = 78, kArrowH = 36, kArrowY = 366;
int ArrowX(int side) { return side == kAttackerSide ? 36 : 658; }
constexpr int kClockX = 256, kClockY = 16, kClockW = 256, kClockH = 64;

void ShowArrows(int side) {
  GazouTensou(U.Display[0], ArrowX(side), kArrowY, kArrowW, kArrowH, U.Display[1], ArrowX(side),
              kArrowY);
}

int Which(bool on) { return on ? kBothSides : 0; }

}  // namespace

void ReYasen(int kao, int tokei_ya, int y_hata, int y_field, int y_meter, int y_hirou) {
  if (kao) {
    ForSides(kao, [](int side) { kFaces.Restore(side); });
    JoutaiByouga();
  }
  ForSides(tokei_ya, PutArrowCount);
  if (tokei_ya == kBothSides) TimeByouga();
  ForSides(y_hata, [](int side) {
    kFlags.Restore(side);
    PutShikiBata(LordOfSide(side));
  });
  ForSides(y_field, [](int side) {
    DrawSenjou(side);
    kField.Restore(side);
    const int lord = LordOfSide(side);
    ButaiKa(lord);
    PutHeisi(lord);
    PutSaizenHei(lord);
  });
  ForSides(y_meter, [](int side) {
    kFormation.Restore(side);
    PutJinMeter(LordOfSide(side));
  });
  ForSides(y_hirou, [](int side) {
    kFatigue.Restore(side);
    PutHirouMeter(LordOfSide(side));
  });
}

RedrawAreas RedrawAreasOf(int code) {
  RedrawAreas a;
  switch (code) {
    case 113: case 119:  // a general captured or won over: the plates change
      a.whole = true;
      break;
    case 1: case 102: case 106: case 115: case 117: case 514: case 515:
      a.y_hata = true;
      break;
    case 2: case 6: case 11: case 12: case 13: case 14: case 104: case 108: case 372: case 701:
    case 707: case 709: case 712:
      a.kao = true;
      break;
    case 3: case 105: case 373: case 702: case 703: case 704: case 713:
      a.y_meter = true;
      break;
    case 4: case 101: case 109: case 371: case 374: case 375: case 376:
      a.kao = a.y_meter = true;
      break;
    case 5:
      a.kao = a.tokei_ya = true;
      break;
    case 7:
      a.kao = a.y_field = true;
      break;
    case 8: case 706: case 718:
      a.y_field = true;
      break;
    case 10:
      a.y_hirou = true;
      break;
    case 31: case 32: case 111:
      a.tokei_ya = true;
      break;
    default:
      break;
  }
  return a;
}

void bubuntekiRY(int code) {
  const RedrawAreas a = RedrawAreasOf(code);
  if (a.whole) {
    YasenBase();
    YasenDisplay();
    MasuTensou(1, 0, 0, 0, 14, 36);
    MasuTensou(1, 0, 34, 0, 48, 36);
    return;
  }
  ReYasen(Which(a.kao), Which(a.tokei_ya), Which(a.y_hata), Which(a.y_field), Which(a.y_meter),
          Which(a.y_hirou));
  for (int side : {kAttackerSide, kDefenderSide}) {
    if (a.kao) kFaces.Show(side);
    if (a.tokei_ya) ShowArrows(side);
    if (a.y_hata) kFlags.Show(side);
    if (a.y_field) kField.Show(side);
    if (a.y_meter) kFormation.Show(side);
    if (a.y_hirou) kFatigue.Show(side);
  }
  if (a.tokei_ya)
    GazouTensou(U.Display[0], kClockX, kClockY, kClockW, kClockH, U.Display[1], kClockX, kClockY);
}

void HeisiScroll() {
  const int side = SideOf(F.HigaiKun);
  plat::Surface& screen = U.Display[0];
  const plat::Surface& work = U.Display[1];
  constexpr int kFieldY = 112, kFieldH = 128;
  if (side == kAttackerSide) {
    ReYasen(0, 0, 0, kAttackerSide, 0, 0);
    // The new lines come in from the back (the left) and move 32 pixels forward.
    for (int k = 40; k <= 72; k += 4) {
      GazouTensou(screen, 40, kFieldY, k + 72, kFieldH, work, 112 - k, kFieldY);
      Matsu(30);
    }
    return;
  }
  if (!IsFieldBattle()) {
    SiegeGarrisonScroll();
    return;
  }
  ReYasen(0, 0, 0, kDefenderSide, 0, 0);
  for (int k = 0; k <= 32; k += 4) {
    GazouTensou(screen, 616 - k, kFieldY, k + 112, kFieldH, work, 584, kFieldY);
    Matsu(30);
  }
}

}  // namespace velmora
