// The windows of a war's start: the sortie window where a side names its army, the choice of
// the city lord, and the offer to send a relief force.
#include "draw/drawing.h"
#include "draw/faces.h"
#include "draw/tiles.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "screens/hit_test.h"
#include "screens/click_wcom.h"
#include "screens/screens.h"
#include "screens/war_start.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {


// On no button the panel area is redrawn; on a new candidate row 53..57 a sound plays, the
// candidate's face is drawn and the row is outlined.
void SortieHover(int X, int Y) {
  F.SelCom = u8(CheckCom(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 2, 7, 15, 32);
    return;
  }
  const int button = F.SelCom;
  // Hovering again over the same button, or over buttons outside the rows, draws nothing.
  if (button == U.MaeSelCom || button < 53 || button > 57) return;
  // Row 53 shows list entry ListTop; rows past the last candidate stay blank, e.g. ListTop 10 and
  // GaitouSuu 12 make row 55 entry 12, which is skipped.
  if (button - 53 + F.ListTop >= F.GaitouSuu) return;
  KoukaOn(4);
  // The face is read at button - 52, one place further than the check above: row 53 with ListTop 0
  // reads GaitouBu[1].
  KaoByouga(9, 9, F.GaitouBu[std::size_t(button - 52 + F.ListTop)], 1, 0);
  MasuTensou(1, 0, 2, 7, 15, 32);
  const int top = U.ComY1[button], bottom = U.ComY2[button];
  // Two nested boxes, the inner one pixel in on each side, outline the hovered row within its
  // button's height.
  plat::DrawBox(U.Display[0], 76, top + 3, 140, bottom - 3, kRowHighlight);
  plat::DrawBox(U.Display[0], 77, top + 4, 139, bottom - 4, kWhite);
}

// The same rule as the sortie rows, over buttons 81..85, with a highlighted rectangle in place of
// a face.
void CityLordHover(int X, int Y) {
  F.SelCom = u8(CheckCom(X, Y));
  if (F.SelCom == 0) {
    MasuTensou(1, 0, 5, 9, 30, 29);
    return;
  }
  const int button = F.SelCom;
  if (button == U.MaeSelCom || button < 81 || button > 85) return;
  if (button - 81 + F.ListTop >= F.GaitouSuu) return;
  // The panel is redrawn before the highlight, so the previous row's mark disappears.
  MasuTensou(1, 0, 5, 9, 30, 29);
  KoukaOn(4);
  const int top = U.ComY1[button];
  Shikaku(U.Display[0], 128, top, 192, top + 32, kRowHighlight, "B");
}

// Strict edges: a point on a button's border is not inside it.
constexpr ButtonRun kSortieWindow[] = {{51, 75, Edge::Strict}};
constexpr ButtonRun kCityLordChoice[] = {{81, 89, Edge::Strict}};

constexpr HitRule kSortie = {CityTest::None, ButtonTest::Command, kSortieWindow};

// Both sortie windows send every button 51..75 to ClickShutsujin; they differ in their cancel and
// in the window their request sets.
constexpr ClickRoute kSortieRoutes[] = {
    {kWindowWarTarget + 51, kWindowWarTarget + 75, true, ClickShutsujin}};
constexpr ClickRoute kDefenderSortieRoutes[] = {
    {kWindowWarTarget + 51, kWindowWarTarget + 75, true, ClickShutsujin}};
constexpr ClickRoute kCityLordRoutes[] = {
    {kWindowWarStart + 81, kWindowWarStart + 89, true, ClickJoushu}};
constexpr ClickRoute kReliefRoutes[] = {
    {kWindowWarStart + 17, kWindowWarStart + 18, true, ClickWCom}};

constexpr ModeRequest kSortieRequests[] = {{kRequestSortie, kModeSortie, kUnchanged}};
constexpr ModeRequest kCityLordRequests[] = {
    {kRequestCityLordChoice, kModeCityLordChoice, kUnchanged}};
constexpr ModeRequest kReliefRequests[] = {{kRequestOfferRelief, kModeOfferRelief, kUnchanged}};
// Only the defender's sortie names a window, kWindowWarTarget; the other requests leave it
// kUnchanged.
constexpr ModeRequest kDefenderRequests[] = {
    {kRequestDefenderSortie, kModeDefenderSortie, kWindowWarTarget}};

constexpr Screen kScreens[] = {
    {.mode = kModeSortie,
     .name = "sortie",
     .hit = kSortie,
     .hover = SortieHover,
     .cancel = CancelSortie,
     .routes = kSortieRoutes,
     .requests = kSortieRequests},
    {.mode = kModeCityLordChoice,
     .name = "city-lord choice",
     .hit = {CityTest::None, ButtonTest::Command, kCityLordChoice},
     .hover = CityLordHover,
     .cancel = CancelCityLord,
     .cancelShowsWorkBuffer = false,
     .routes = kCityLordRoutes,
     .requests = kCityLordRequests},
    {.mode = kModeOfferRelief,
     .name = "offer of relief",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers},
     .routes = kReliefRoutes,
     .requests = kReliefRequests},
    {.mode = kModeDefenderSortie,
     .name = "defender's sortie",
     .hit = kSortie,
     .hover = SortieHover,
     .cancel = CancelDefenderSortie,
     .cancelShowsWorkBuffer = false,
     .routes = kDefenderSortieRoutes,
     .requests = kDefenderRequests},
};

}  // namespace

std::span<const Screen> WarWindowScreens() { return kScreens; }

}  // namespace velmora
