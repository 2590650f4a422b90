// Hover feedback: the owner of the city under the mouse on the map, and the highlighted row of
// the lists and candidate windows. All of it is drawn straight onto the screen, so the next
// restore from the work buffer takes it away again.
#include "draw/ui.h"
#include "shell/hover.h"

#include "campaign/map_panel.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/tiles.h"
#include "shell/edition.h"
#include "shell/hit_test.h"
#include "shell/sound.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr plat::Pixel kBlack = plat::Rgb(0, 0, 0);
constexpr plat::Pixel kWhite = plat::Rgb(255, 255, 255);
constexpr plat::Pixel kHighlight = plat::Rgb(255, 184, 143);

void CopyMapToScreen() { MasuTensou(1, 0, 0, 0, 34, 36); }

// A name over the map: a wide black smear above and below, then the name in white, so it reads
// on any ground.
void LabelOnScreen(int x, int y, int size, std::string_view text) {
  plat::Surface& screen = U.Display[0];
  for (int d = -6; d <= 6; ++d) {
    MojiByouga(screen, x + d, y - 1, size, true, kBlack, text);
    MojiByouga(screen, x + d, y + 1, size, true, kBlack, text);
  }
  MojiByouga(screen, x, y, size, true, kWhite, text);
}

// Edition 4's date box opens the options; the label tells the player so.
bool OnOptionsBox() {
  return kEdition.number == 4 && F.WindowState == 1000 && F.SelCom == 100;
}

void MapHover(int X, int Y) {
  F.SelToshi = u8(CheckToshi(X, Y));
  F.SelCom = u8(CheckCom(X, Y));
  YusenFlg();
  if (F.SelToshi == 0) {
    if (OnOptionsBox()) {
      if (U.MaeSelCom != 100) LabelOnScreen(U.ComX1[100] + 22, U.ComY1[100] + 50, 10, "環境設定");
      return;
    }
    PutHata(F.MyKun, 1);
    CopyMapToScreen();
    return;
  }
  if (F.SelToshi == U.MaeSelToshi) return;
  const int owner = F.ToshiKun[F.SelToshi];
  PutHata(owner, 1);
  CopyMapToScreen();
  LabelOnScreen(F.ToshiX[F.SelToshi], F.ToshiY[F.SelToshi] - 10, 11,
                F.BuName[F.KunBu[std::size_t(owner)]]);
  DmonthHyouji();
}

void ListHover(int X, int Y) {
  F.SelCom = u8(CheckBusho(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 7, 7, 14, 33);
    return;
  }
  const int row = F.SelCom;
  if (row == U.MaeSelCom || row < 31 || row > 40) return;
  if (row - 30 + F.ListTop > F.ListSuu) return;
  KoukaOn(4);
  // The card of the general on the row joins here with the city's information window.
  CopyMapToScreen();
  const int top = U.ComY1[row], bottom = U.ComY2[row];
  plat::DrawBox(U.Display[0], 127, top + 4, 210, bottom - 4, kHighlight);
  plat::DrawBox(U.Display[0], 129, top + 6, 208, bottom - 6, kWhite);
}

void SortieHover(int X, int Y) {
  F.SelCom = u8(CheckCom(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 2, 7, 15, 32);
    return;
  }
  const int button = F.SelCom;
  if (button == U.MaeSelCom || button < 53 || button > 57) return;
  if (button - 53 + F.ListTop >= F.GaitouSuu) return;
  KoukaOn(4);
  KaoByouga(9, 9, F.GaitouBu[std::size_t(button - 52 + F.ListTop)], 1, 0);
  MasuTensou(1, 0, 2, 7, 15, 32);
  const int top = U.ComY1[button], bottom = U.ComY2[button];
  plat::DrawBox(U.Display[0], 76, top + 3, 140, bottom - 3, kHighlight);
  plat::DrawBox(U.Display[0], 77, top + 4, 139, bottom - 4, kWhite);
}

void CityLordHover(int X, int Y) {
  F.SelCom = u8(CheckCom(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 5, 9, 30, 29);
    return;
  }
  const int button = F.SelCom;
  if (button == U.MaeSelCom || button < 81 || button > 85) return;
  if (button - 81 + F.ListTop >= F.GaitouSuu) return;
  MasuTensou(1, 0, 5, 9, 30, 29);
  KoukaOn(4);
  const int top = U.ComY1[button];
  Shikaku(U.Display[0], 128, top, 192, top + 32, kHighlight, "B");
}

}  // namespace

void HoverFeedback(int X, int Y) {
  switch (F.GameMode) {
    case 0: case 6: case 8: MapHover(X, Y); break;
    case 20: case 70: ListHover(X, Y); break;
    case 32: case 69: SortieHover(X, Y); break;
    case 67: CityLordHover(X, Y); break;
    default: break;
  }
}

}  // namespace velmora
