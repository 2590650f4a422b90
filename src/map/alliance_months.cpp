// The months left of a lord's alliances, shown over his allies' capitals while the mouse is on
// his own.
#include <string>

#include "draw/drawing.h"
#include "draw/text_routines.h"
#include "draw/ui.h"
#include "map/map_panel.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {
namespace {

using plat::Rgb;

int LordWithCapital(int city) {
  if (city == 0) return 0;
  for (int L = 1; L <= kKunLast; ++L)
    if (F.KunHonkyo[L] == city) return L;
  return 0;
}

}  // namespace

void DmonthHyouji() {
  const int L = LordWithCapital(F.SelToshi);
  if (L == 0) return;
  plat::Surface& screen = U.Display[0];
  const plat::Pixel ink = Rgb(255, 240, 191);
  for (int i = 1; i <= kKunLast; ++i) {
    if (F.Doumei[i][L] != 1 || F.KunHonkyo[i] == 0) continue;
    const int x = F.ToshiX[F.KunHonkyo[i]], y = F.ToshiY[F.KunHonkyo[i]];
    plat::DrawBox(screen, x - 4, y - 31, x + 52, y - 15, Rgb(255, 255, 255));
    plat::FillBox(screen, x - 3, y - 30, x + 51, y - 16, Rgb(128, 0, 0));
    const int months = F.DoumeiKikan[i][L];
    MojiByouga(screen, x, y - 27, 8, false, ink, "あと");
    // Two digits start further left so the unit stays in place.
    MojiByouga(screen, months >= 10 ? x + 17 : x + 20, y - 27, 8, false, ink,
               std::int64_t(months));
    MojiByouga(screen, x + 32, y - 27, 8, false, ink, "ヶ月");
  }
}

}  // namespace velmora
