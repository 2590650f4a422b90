#include "draw/drawing.h"
#include "map/command_panel.h"
#include "map/map_panel.h"
#include "map/map_text.h"
#include "state/form1.h"

namespace velmora {

void ResetData(int mc, int nc, int gc) {
  const int k = F.MyKun;
  if (mc == 1) MasuTensou(2, 1, 34, 9, 48, 17);
  // The figures are written over their boxes, so each box comes back from the background first:
  // a figure that grew shorter would otherwise leave the old one's digits showing.
  if (nc == 1) {
    MasuTensou(2, 1, 34, 17, 48, 26);
    PutNCom(k);
    PanelNumber(623, 295, F.KunKane[k]);
    PanelNumber(703, 295, F.KunNaiseiHi[k]);
    PanelNumber(623, 319, F.KunSihai[k]);
    PanelNumber(715, 319, F.KunKaihatsu[k]);
  }
  if (gc == 1) {
    MasuTensou(2, 1, 34, 26, 48, 35);
    PutGCom(k);
    PanelNumber(625, 439, F.KunSouHeiK[k]);
    PanelNumber(653, 439, F.KunHeiMaxK[k]);
    PanelNumber(723, 439, F.KunKunren[k]);
    ToshiHeiHyouji(k);
  }
}

}  // namespace velmora
