// After a war: the notices of captured soldiers and generals, and each prisoner's audience; and
// the word that the player's fame fell for ignoring a call to arms.
#include "scenes/aftermath_scenes.h"
#include "screens/click_wcom.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ModeRequest kSoldiersRequests[] = {
    {kRequestCapturedSoldiers, kModeCapturedSoldiers, kUnchanged}};
constexpr ModeRequest kGeneralsRequests[] = {
    {kRequestCapturedGenerals, kModeCapturedGenerals, kUnchanged}};
constexpr ModeRequest kFateRequests[] = {{kRequestPrisonerFate, kModePrisonerFate, kUnchanged}};

// The aftermath's windows keep the city of the war that brought them; their own test
// (CheckSengoCom) looks at the decision buttons of the window open.
constexpr ButtonRun kSoldierDecisions[] = {{26, 28, Edge::Inclusive}};
constexpr ButtonRun kPrisonerDecisions[] = {{23, 25, Edge::Inclusive}};

constexpr ClickRoute kSoldiersRoutes[] = {
    {kWindowAftermath + 26, kWindowAftermath + 28, true, ClickWCom}};
constexpr ClickRoute kGeneralsRoutes[] = {
    {kWindowAftermath + 17, kWindowAftermath + 18, true, ClickWCom}};
constexpr ClickRoute kFateRoutes[] = {
    {kWindowAftermath + 23, kWindowAftermath + 25, true, ClickWCom}};

constexpr Screen kScreens[] = {
    {.mode = kModeCapturedSoldiers,
     .name = "captured soldiers",
     .hit = {CityTest::Kept, ButtonTest::Aftermath, kSoldierDecisions},
     .scene = CapturedSoldiersScene,
     .routes = kSoldiersRoutes,
     .requests = kSoldiersRequests},
    {.mode = kModeCapturedGenerals,
     .name = "captured generals",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers},
     .scene = CapturedGeneralsScene,
     .routes = kGeneralsRoutes,
     .requests = kGeneralsRequests},
    {.mode = kModePrisonerFate,
     .name = "prisoner's audience",
     .hit = {CityTest::Kept, ButtonTest::Aftermath, kPrisonerDecisions},
     .scene = PrisonerAudienceScene,
     .routes = kFateRoutes,
     .requests = kFateRequests},
    {.mode = kModeCallToArmsIgnored,
     .name = "call to arms ignored",
     .scene = CallToArmsIgnoredScene},
};

}  // namespace

std::span<const Screen> AftermathScreens() { return kScreens; }

}  // namespace velmora
