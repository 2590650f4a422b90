// The half-yearly accounts the player reads in March and September.
#include <string>

#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/map_text.h"
#include "scenes/animations.h"
#include "scenes/scene.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kAmountsEnd = 337;  // the amounts end at this column

// The figures end at the column; a minus sign takes one more place to their left.
void Amount(int y, std::int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -value : value);
  int x = kAmountsEnd - MapTextWidth(11, digits);
  if (value < 0) x -= MapTextWidth(11, "-");
  MojiKage(U.Display[1], x, y, (value < 0 ? "-" : "") + digits);
}

}  // namespace

void TaxReportScene() {
  plat::Surface& d = U.Display[1];
  WindowSyoukyo();
  SaveDialogArea();
  MakeWindow(1, 12, 8, 22, 17, -1);
  MojiKage(d, 217, 148, "税収");
  MojiKage(d, 217, 168, "兵士給料");
  MojiKage(d, 217, 188, "配下給料");
  plat::DrawLine(d, 216, 210, 344, 210, kWhite);
  MojiKage(d, 217, 213, "計");
  const std::int64_t income = F.ZeiHoukoku[0], soldiers = F.ZeiHoukoku[1],
                     retainers = F.ZeiHoukoku[2];
  Amount(148, income);
  Amount(168, soldiers);
  Amount(188, retainers);
  Amount(213, income - soldiers - retainers);
  PutWCom(29);
  MojiKage(d, 260, 248, "閉じる");
  KoukaOn(43);
  RiseAnimation();
  MasuTensou(1, 0, 5, 6, 30, 20);
}

}  // namespace velmora
