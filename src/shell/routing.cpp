// The routing of left clicks: the window now open (WindowState) plus the button under the mouse
// (SelCom) names the handler. A few rows also ask for the screen (GameMode) the window shows.
// Rows join this table as the screens that answer them are built.
#include <climits>

#include "campaign/click_wcom.h"
#include "campaign/lord_choice.h"
#include "shell/click_routes.h"
#include "shell/title_menu_click.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kAnyMode = INT_MIN;

struct ClickRoute {
  int first, last;  // S = WindowState + SelCom
  int gameMode;     // kAnyMode: whatever the screen
  ClickHandler handler;
};

// Closing the city details or its free generals: back through the list's own cancel.
void CloseCityList() {
  F.GameMode = 20;
  Cansel();
}

constexpr ClickRoute kClickRoutes[] = {
    // The choice of lord: a city, then the answer to its question.
    {2000, 2000, kAnyMode, KetteiKunshu},
    {2017, 2018, kAnyMode, ClickWCom},
    // The cancel button 20 of the three map choices: war target, alliance, scheme target.
    {3020, 3020, 8, Cansel},
    {5020, 5020, 11, Cansel},
    {7020, 7020, 6, Cansel},
    // The title menu: a save slot or the new-game line, and the start button.
    {6130, 6133, 1, TitleMenuSlot},
    {6134, 6134, 1, TitleStart},
    {9030, 9030, kAnyMode, CloseCityList},
    {11020, 11020, 18, Cansel},
    {13030, 13030, kAnyMode, CloseCityList},
    {13043, 13043, kAnyMode, Cansel},
};

}  // namespace

ClickHandler ClickHandlerFor(int S, int gameMode) {
  for (const ClickRoute& route : kClickRoutes)
    if (route.first <= S && S <= route.last &&
        (route.gameMode == kAnyMode || route.gameMode == gameMode))
      return route.handler;
  return nullptr;
}

void RouteLeftClick() {
  // WindowState 22222 and -1 route every click to nothing while a screen animates: no row
  // starts there.
  if (ClickHandler handler = ClickHandlerFor(F.WindowState + F.SelCom, F.GameMode)) handler();
}

}  // namespace velmora
