// The changing content of the field battle's screen, drawn whole into Display(1) over the
// background: flags, troops, meters, unit states, name plates, the clock and the arrows.
#include "battle/battle_indicators.h"
#include "battle/battle_screen.h"
#include "battle/field_parts.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"
#include "state/roster_bounds.h"

namespace velmora {

void PutNamePlate(int side) {
  const int dx = side == kAttackerSide ? 0 : kMirrorX;
  plat::Surface& d = U.Display[1];
  plat::FillBox(d, 34 + dx, 42, 190 + dx, 54, kBlack);
  MojiFuchi(d, 16, 78 + dx, 36, KunName(LordOfSide(side)) + "軍");
}

void YasenDisplay() {
  DrawChikei();
  MasuTensou(2, 1, 1, 1, 47, 35);
  const int kou = F.KouKun, shu = F.ShuKun;
  PutShikiBata(kou);
  PutShikiBata(shu);
  for (int lord : {kou, shu}) {
    ButaiKa(lord);
    PutHeisi(lord);
  }
  PutSaizenHei(kou);
  PutSaizenHei(shu);
  PutJinMeter(kou);
  PutJinMeter(shu);
  PutHirouMeter(kou);
  PutHirouMeter(shu);
  JoutaiByouga();
  ForSides(kBothSides, PutNamePlate);
  TimeByouga();
  YumiHyouji();
}

}  // namespace velmora
