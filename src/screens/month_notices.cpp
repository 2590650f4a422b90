// What the month puts before the player: a call to arms, a general taking his leave, the tax
// report, and the warning of the time limit.
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr HitRule kOneAnswer = {CityTest::None, ButtonTest::Command, kSingleAnswer};
constexpr ButtonRun kTaxReportButton[] = {{29, 29, Edge::Inclusive}};

constexpr ModeRequest kCallToArmsRequests[] = {
    {kRequestCallToArms, kModeCallToArms, kUnchanged}};
constexpr ModeRequest kLeavesRequests[] = {
    {kRequestGeneralLeaves, kModeGeneralLeaves, kUnchanged}};
constexpr ModeRequest kTaxRequests[] = {{kRequestTaxReport, kModeTaxReport, kWindowMap}};
constexpr ModeRequest kWarningRequests[] = {
    {kRequestTimeLimitWarning, kModeTimeLimitWarning, kUnchanged}};

constexpr Screen kScreens[] = {
    {.mode = kModeCallToArms,
     .name = "call to arms",
     .hit = kOneAnswer,
     .requests = kCallToArmsRequests},
    {.mode = kModeGeneralLeaves,
     .name = "general leaves",
     .hit = kOneAnswer,
     .requests = kLeavesRequests},
    {.mode = kModeTaxReport,
     .name = "tax report",
     .hit = {CityTest::None, ButtonTest::Command, kTaxReportButton},
     .requests = kTaxRequests},
    {.mode = kModeTimeLimitWarning,
     .name = "time-limit warning",
     .hit = kOneAnswer,
     .requests = kWarningRequests},
    {.mode = kModeTimeLimitQuestion,
     .name = "time-limit question",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers}},
};

}  // namespace

std::span<const Screen> MonthNoticeScreens() { return kScreens; }

}  // namespace velmora
