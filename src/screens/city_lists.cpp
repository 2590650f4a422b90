// The city's details and its free generals: lists of generals, a row lit under the mouse, the
// card of the general under it, the page arrows and the switch between the two lists.
#include "screens/city_lists.h"

#include "campaign/city_info.h"
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/command_panel.h"
#include "map/map_panel.h"
#include "scenes/city_info.h"
#include "screens/dispatch.h"
#include "screens/hit_test.h"
#include "screens/screens.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/roster_bounds.h"

namespace velmora {
namespace {

constexpr int kPrevPage = 41, kFirstRow = 31, kLastRow = 40;

int ShownList() { return F.GameMode == kModeFreeGenerals ? kListFreeGenerals : kListGenerals; }

// A list shown afresh from its first page, with the card of its first general.
void ShowList(int kind) {
  OpenList(kind);
  JouhouWaku(kind);
  BushoString();
  BushoAbility(1);
}

// The side panel with lord Kun1's face, figures, policies and troops.
void SidePanelOf(int Kun1) {
  MasuTensou(2, 1, 34, 0, 48, 36);
  if (IsKunshu(Kun1)) KaoByouga(35, 1, F.KunBu[Kun1], 1, 1);
  KunshuData(Kun1);
  PutNCom(Kun1);
  PutGCom(Kun1);
  ComFuka();  // the player's own commands keep their marks under the window
}

void ListHover(int X, int Y) {
  F.SelCom = u8(CheckBusho(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 7, 7, 14, 33);
    return;
  }
  const int row = F.SelCom;
  if (row == U.MaeSelCom || row < kFirstRow || row > kLastRow) return;
  if (row - 30 + F.ListTop > F.ListSuu) return;
  KoukaOn(4);
  BushoAbility(row - 30 + F.ListTop);
  CopyMapToScreen();
  const int top = U.ComY1[row], bottom = U.ComY2[row];
  plat::DrawBox(U.Display[0], 127, top + 4, 210, bottom - 4, kRowHighlight);
  plat::DrawBox(U.Display[0], 129, top + 6, 208, bottom - 6, kWhite);
}

// "≪" and "≫": the previous or next page, wrapping round at both ends.
void NextBusho() {
  if (F.ListPageFlg != -1) return;
  F.ListTop = i16(F.SelCom == kPrevPage ? PrevPageTop(F.ListTop, F.ListSuu)
                                        : NextPageTop(F.ListTop, F.ListSuu));
  KoukaOn(5);
  ListSakusei(ShownList());
  BushoString();
  BushoAbility(F.ListTop + 1);
  CopyMapToScreen();
}

// "在野": the city's free generals, best first. A city without any shows no button.
void ZaiyaJouhou() {
  if (!IsToshi(F.SelTo) || F.ZaiyaSuu[F.SelTo] == 0) return;
  F.WindowState = kWindowFreeGenerals;
  F.GameMode = kModeFreeGenerals;
  ShowList(kListFreeGenerals);
  CopyMapToScreen();
  KoukaOn(5);
}

void ShowFreeGenerals() {
  SortZaiya();
  ZaiyaJouhou();
}

// Closing the city details or its free generals: back through the details' own cancel.
void CloseCityList() {
  F.GameMode = kModeCityDetails;
  Cansel();
}

// From the free generals, the right button or "現役" goes back to the owner's generals.
void BackToOwnersList() {
  KoukaOn(6);
  F.WindowState = kWindowCityDetails;
  F.GameMode = kModeCityDetails;
  ShowList(kListGenerals);
}

constexpr HitRule kList = {CityTest::None, ButtonTest::List, kListRows};

constexpr ClickRoute kDetailsRoutes[] = {
    {kWindowCityDetails + 30, kWindowCityDetails + 30, false, CloseCityList},
    {kWindowCityDetails + 41, kWindowCityDetails + 42, false, NextBusho},
    {kWindowCityDetails + 43, kWindowCityDetails + 43, false, ShowFreeGenerals},
};
constexpr ClickRoute kFreeGeneralsRoutes[] = {
    {kWindowFreeGenerals + 30, kWindowFreeGenerals + 30, false, CloseCityList},
    {kWindowFreeGenerals + 41, kWindowFreeGenerals + 42, false, NextBusho},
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
     .cancel = BackToOwnersList,
     .routes = kFreeGeneralsRoutes},
};

}  // namespace

void ToshiJouhou() {
  const int city = F.SelToshi;
  if (!IsToshi(city)) return;  // a click between the markers
  if (!PayToshiJouhou(F.MyKun, city)) {
    KoukaOn(2);
    return;
  }
  KoukaOn(22);
  F.WindowState = kWindowCityDetails;
  F.GameMode = kModeCityDetails;
  F.SelTo = u8(city);
  F.SelKun = F.ToshiKun[city];
  // The map afresh: the walls of the city just paid for now show.
  MasuTensou(2, 1, 0, 0, 34, 36);
  ToshiData();
  PutHata(F.SelKun, 1);
  SidePanelOf(F.SelKun);
  ShowList(kListGenerals);
  MasuTensou(1, 0, 0, 0, 48, 36);
}

std::span<const Screen> CityListScreens() { return kScreens; }

}  // namespace velmora
