// The city's details and its free generals: lists of generals, a row lit under the mouse.
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "screens/dispatch.h"
#include "screens/hit_test.h"
#include "screens/screens.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr plat::Pixel kWhite = plat::Rgb(255, 255, 255);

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
  plat::DrawBox(U.Display[0], 127, top + 4, 210, bottom - 4, kRowHighlight);
  plat::DrawBox(U.Display[0], 129, top + 6, 208, bottom - 6, kWhite);
}

// Closing the city details or its free generals: back through the details' own cancel.
void CloseCityList() {
  F.GameMode = kModeCityDetails;
  Cansel();
}

constexpr HitRule kList = {CityTest::None, ButtonTest::List, kListRows};

constexpr ClickRoute kDetailsRoutes[] = {
    {kWindowCityDetails + 30, kWindowCityDetails + 30, false, CloseCityList},
};
constexpr ClickRoute kFreeGeneralsRoutes[] = {
    {kWindowFreeGenerals + 30, kWindowFreeGenerals + 30, false, CloseCityList},
    {kWindowFreeGenerals + 43, kWindowFreeGenerals + 43, false, Cansel},
};

constexpr Screen kScreens[] = {
    {.mode = kModeCityDetails,
     .name = "city details",
     .hit = kList,
     .hover = ListHover,
     .cancel = BackToMap,
     .routes = kDetailsRoutes},
    {.mode = kModeFreeGenerals,
     .name = "free generals",
     .hit = kList,
     .hover = ListHover,
     .routes = kFreeGeneralsRoutes},
};

}  // namespace

std::span<const Screen> CityListScreens() { return kScreens; }

}  // namespace velmora
