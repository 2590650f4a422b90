// The map's command phase, and the computer lords' turns that the player watches on it.
// Hover feedback is drawn straight onto the screen, so the next restore from the work buffer
// takes it away again.
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/edition.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "map/map_panel.h"
#include "screens/city_lists.h"
#include "screens/hit_test.h"
#include "screens/main_com.h"
#include "screens/screens.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {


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
  return kEdition.number == 4 && F.WindowState == kWindowMap && F.SelCom == 100;
}

}  // namespace

void CopyMapToScreen() { MasuTensou(1, 0, 0, 0, 34, 36); }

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

void BackToMap() {
  KoukaOn(6);
  F.GameMode = kModeMap;
  F.WindowState = kWindowMap;
  ResetDisplay();
}

namespace {

constexpr ButtonRun kMapButtons[] = {{1, 14, Edge::Inclusive}, {100, 100, Edge::Strict}};
constexpr ButtonRun kStrategyPanel[] = {{1, 14, Edge::Inclusive}};

constexpr ModeRequest kRequests[] = {{kRequestBackToMap, kModeMap, kWindowMap}};
// A click on the map that is on no button shows the details of the city there, if any; the side
// panel holds the main commands, the policy switches and the troop dials.
constexpr ClickRoute kMapRoutes[] = {
    {kWindowMap, kWindowMap, true, ToshiJouhou},
    {kWindowMap + 1, kWindowMap + 6, true, MainCom},
    {kWindowMap + 7, kWindowMap + 10, true, NaiseiCom},
    {kWindowMap + 11, kWindowMap + 14, true, GunjiCom},
};

constexpr Screen kScreens[] = {
    {.mode = kModeMap,
     .name = "map",
     .hit = {CityTest::Marker, ButtonTest::CommandOrCity, kMapButtons},
     .hover = MapHover,
     .routes = kMapRoutes,
     .requests = kRequests},
    // The panel's buttons are laid out, but no click is taken while the lords' turns run.
    {.mode = kModeComputerTurns,
     .name = "computer lords' turns",
     .hit = {CityTest::None, ButtonTest::None, kStrategyPanel}},
};

}  // namespace

std::span<const Screen> MapScreens() { return kScreens; }

}  // namespace velmora
