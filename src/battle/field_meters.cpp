// The rows of marks on each army's panel: a flag for each level of morale, an icon for each point
// of formation and each level of fatigue; and the arrows each army carries.
#include <algorithm>

#include "battle/battle_screen.h"
#include "battle/field_parts.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kMarks = 6;  // a meter has six levels

// The first mark of a row stands at x0 + 24.
int RowX0(int lord) { return SideOf(lord) == kAttackerSide ? 20 : 564; }

int Marks(int value) { return std::clamp(value, 0, kMarks); }

void IconRow(int lord, int count, int y, int sx) {
  const int x0 = RowX0(lord);
  for (int i = 1; i <= Marks(count); ++i)
    GazouTensou(U.Display[1], x0 + 24 * i, y, 16, 16, U.Chip[7], sx, 160);
}

}  // namespace

void PutShikiBata(int lord) {
  // The lord's own flag of the map, cut to its top 16 x 24, over the flags' shared silhouette.
  const int x0 = RowX0(lord);
  const int fx = 16 * (lord % 8), fy = 64 + 32 * (lord / 8);
  for (int i = 1; i <= Marks(F.ShikiMeter[std::size_t(lord)]); ++i) {
    GazouTensou(U.Display[1], x0 + 24 * i, 81, 16, 24, U.Chip[0], 0, 64, SRCPAINT);
    GazouTensou(U.Display[1], x0 + 24 * i, 81, 16, 24, U.Chip[0], fx, fy, SRCAND);
  }
}

void PutJinMeter(int lord) { IconRow(lord, F.Jin[std::size_t(lord)], 256, 128); }

void PutHirouMeter(int lord) { IconRow(lord, F.HirouMeter[std::size_t(lord)], 288, 144); }

void PutArrowCount(int side) {
  plat::Surface& d = U.Display[1];
  const int dx = side == kAttackerSide ? 0 : 622;
  GazouTensou(d, 36 + dx, 366, 78, 36, U.Display[2], 36 + dx, 366);
  const int lord = LordOfSide(side);
  SuujiMigiyose(d, 72 + 630 * (side - 1), 376, 11, false, kWhite, F.Yumiya[std::size_t(lord)]);
}

void YumiHyouji() { ForSides(kBothSides, PutArrowCount); }

}  // namespace velmora
