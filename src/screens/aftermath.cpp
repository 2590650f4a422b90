// After a war: the notices of captured soldiers and generals, and each prisoner's fate.
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ModeRequest kSoldiersRequests[] = {
    {kRequestCapturedSoldiers, kModeCapturedSoldiers, kUnchanged}};
constexpr ModeRequest kGeneralsRequests[] = {
    {kRequestCapturedGenerals, kModeCapturedGenerals, kUnchanged}};
constexpr ModeRequest kFateRequests[] = {{kRequestPrisonerFate, kModePrisonerFate, kUnchanged}};

// The aftermath's windows keep the city of the war that brought them.
constexpr HitRule kAftermathWindow = {CityTest::Kept, ButtonTest::Aftermath, {}};

constexpr Screen kScreens[] = {
    {.mode = kModeCapturedSoldiers,
     .name = "captured soldiers",
     .hit = kAftermathWindow,
     .requests = kSoldiersRequests},
    {.mode = kModeCapturedGenerals,
     .name = "captured generals",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers},
     .requests = kGeneralsRequests},
    {.mode = kModePrisonerFate,
     .name = "prisoner's fate",
     .hit = kAftermathWindow,
     .requests = kFateRequests},
};

}  // namespace

std::span<const Screen> AftermathScreens() { return kScreens; }

}  // namespace velmora
