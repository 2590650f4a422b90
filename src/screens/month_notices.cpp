// What the month puts before the player: the tax report and the warning of the time limit.
#include "draw/drawing.h"
#include "draw/frames.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/sound.h"
#include "screens/screens.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The month goes on with the next lord's turn.
void BackToTheMonth() {
  SetInterval(SenryakuTimer, 1);
  F.WindowState = kWindowComputerTurns;
  F.GameMode = kModeComputerTurns;
}

// The accounts are read: the report goes, and the month's first turn comes.
void CloseTaxReport() {
  WindowSyoukyo();
  MasuTensou(1, 0, 34, 18, 48, 36);
  BackToTheMonth();
  KoukaOn(6);
}

// The warning only closes; the month's turns follow it.
void CloseWarning() {
  if (F.SelCom != 22) return;
  KoukaOn(6);
  SetCommand(22, 368, 224, 464, 256);
  WindowSyoukyo();
  MasuTensou(1, 0, 34, 18, 48, 36);
  BackToTheMonth();
}

constexpr HitRule kOneAnswer = {CityTest::None, ButtonTest::Command, kSingleAnswer};
constexpr ButtonRun kTaxReportButton[] = {{29, 29, Edge::Inclusive}};

constexpr ModeRequest kTaxRequests[] = {{kRequestTaxReport, kModeTaxReport, kWindowMap}};
constexpr ModeRequest kWarningRequests[] = {
    {kRequestTimeLimitWarning, kModeTimeLimitWarning, kUnchanged}};

constexpr ClickRoute kTaxReportRoutes[] = {
    {kWindowMap + 29, kWindowMap + 29, true, CloseTaxReport}};
constexpr ClickRoute kWarningRoutes[] = {
    {kWindowQuestion + 22, kWindowQuestion + 22, true, CloseWarning}};

constexpr Screen kScreens[] = {
    {.mode = kModeTaxReport,
     .name = "tax report",
     .hit = {CityTest::None, ButtonTest::Command, kTaxReportButton},
     .cancel = CloseTaxReport,
     .cancelShowsWorkBuffer = false,
     .routes = kTaxReportRoutes,
     .requests = kTaxRequests},
    {.mode = kModeTimeLimitWarning,
     .name = "time-limit warning",
     .hit = kOneAnswer,
     .routes = kWarningRoutes,
     .requests = kWarningRequests},
    {.mode = kModeTimeLimitQuestion,
     .name = "time-limit question",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers}},
};

}  // namespace

std::span<const Screen> MonthNoticeScreens() { return kScreens; }

}  // namespace velmora
