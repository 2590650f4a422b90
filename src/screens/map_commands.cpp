// The main commands' windows on the map: a city to choose for war, alliance, capital or scheme,
// the questions that confirm a command, what the search for talent finds, a scheme's volunteers,
// and what an alliance's negotiation and a scheme show while they run and when they are done.
#include "scenes/scene.h"
#include "screens/alliance_dialogs.h"
#include "screens/click_wcom.h"
#include "screens/dispatch.h"
#include "screens/main_com.h"
#include "screens/scheme_dialogs.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr HitRule kCityChoice = {CityTest::Marker, ButtonTest::CommandOrCity, {}};
constexpr HitRule kQuestion = {CityTest::None, ButtonTest::Command, kDialogAnswers};

// The "やめる" button of each city choice is its cancel.
constexpr ClickRoute kWarTargetRoutes[] = {
    {kWindowWarTarget, kWindowWarTarget, true, KetteiKougeki},
    {kWindowWarTarget + 20, kWindowWarTarget + 20, true, Cansel}};
// "はい" is answered by the sortie window.
constexpr ClickRoute kConfirmWarRoutes[] = {
    {kWindowWarTarget + 17, kWindowWarTarget + 18, true, ClickWCom}};
constexpr ClickRoute kAllianceTargetRoutes[] = {
    {kWindowAllianceTarget, kWindowAllianceTarget, true, KetteiDoumei},
    {kWindowAllianceTarget + 20, kWindowAllianceTarget + 20, true, Cansel}};
constexpr ClickRoute kConfirmAllianceRoutes[] = {
    {kWindowAllianceTarget + 17, kWindowAllianceTarget + 18, true, ClickWCom}};
constexpr ClickRoute kCapitalTargetRoutes[] = {
    {kWindowCapitalTarget, kWindowCapitalTarget, true, KetteiIdousaki},
    {kWindowCapitalTarget + 20, kWindowCapitalTarget + 20, true, Cansel}};
constexpr ClickRoute kConfirmCapitalRoutes[] = {
    {kWindowCapitalTarget + 17, kWindowCapitalTarget + 18, true, ClickWCom}};
// The questions in the command message box answer with buttons 19 and 20.
constexpr ClickRoute kBoxQuestionRoutes[] = {{kWindowMap + 19, kWindowMap + 20, true, ClickWCom}};
constexpr ClickRoute kFoundRoutes[] = {{kWindowMap + 17, kWindowMap + 18, true, ClickWCom}};
constexpr ClickRoute kGreetingRoutes[] = {
    {kWindowRecruitGreeting + 22, kWindowRecruitGreeting + 22, true, ClickWCom}};
constexpr ClickRoute kSchemeTargetRoutes[] = {
    {kWindowSchemeTarget, kWindowSchemeTarget, true, KetteiKousaku},
    {kWindowSchemeTarget + 20, kWindowSchemeTarget + 20, true, Cansel}};
constexpr ClickRoute kVolunteerRoutes[] = {
    {kWindowSchemeTarget + 21, kWindowSchemeTarget + 22, true, ClickWCom}};
// A volunteer is answered on his window's own two buttons.
constexpr ButtonRun kVolunteerAnswers[] = {{21, 22, Edge::Inclusive}};

constexpr ModeRequest kFoundRequests[] = {{kRequestGeneralFound, kModeGeneralFound, kUnchanged}};
constexpr ModeRequest kGreetingRequests[] = {
    {kRequestRecruitGreeting, kModeRecruitGreeting, kWindowRecruitGreeting}};
constexpr ModeRequest kVolunteerRequests[] = {
    {kRequestSchemeVolunteer, kModeSchemeVolunteer, kUnchanged}};

constexpr Screen kScreens[] = {
    {.mode = kModeWarTarget,
     .name = "war target",
     .hit = kCityChoice,
     .hover = MapHover,
     .cancel = BackToMap,
     .routes = kWarTargetRoutes},
    {.mode = kModeConfirmWar,
     .name = "confirm war",
     .hit = kQuestion,
     .cancel = BackToWarTarget,
     .scene = ConfirmChoiceScene,
     .routes = kConfirmWarRoutes},
    {.mode = kModeAllianceTarget,
     .name = "alliance target",
     .hit = kCityChoice,
     .hover = MapHover,
     .cancel = BackToMap,
     .routes = kAllianceTargetRoutes},
    {.mode = kModeConfirmAlliance,
     .name = "confirm alliance",
     .hit = kQuestion,
     .cancel = BackToAllianceChoice,
     .scene = ConfirmAllianceScene,
     .routes = kConfirmAllianceRoutes},
    // The rest's question closes over the panel alone.
    {.mode = kModeConfirmRest,
     .name = "confirm rest",
     .hit = kQuestion,
     .cancel = RestCancel,
     .cancelShowsWorkBuffer = false,
     .routes = kBoxQuestionRoutes},
    // The capital's and the scheme's choices show no owner under the mouse.
    {.mode = kModeCapitalTarget,
     .name = "capital target",
     .hit = kCityChoice,
     .cancel = BackToMap,
     .routes = kCapitalTargetRoutes},
    {.mode = kModeConfirmCapital,
     .name = "confirm capital",
     .hit = kQuestion,
     .cancel = BackToCapitalTarget,
     .scene = ConfirmChoiceScene,
     .routes = kConfirmCapitalRoutes},
    {.mode = kModeConfirmSearch,
     .name = "confirm search",
     .hit = kQuestion,
     .cancel = BackToMap,
     .routes = kBoxQuestionRoutes},
    {.mode = kModeSearching, .name = "searching", .scene = SearchingScene},
    {.mode = kModeSearchNotFound, .name = "nobody found", .scene = SearchOutcomeScene},
    {.mode = kModeGeneralFound,
     .name = "general found",
     .hit = kQuestion,
     .scene = GeneralFoundScene,
     .routes = kFoundRoutes,
     .requests = kFoundRequests},
    // Closing the greeting, by its button or the right one, ends the turn.
    {.mode = kModeRecruitGreeting,
     .name = "recruit's greeting",
     .hit = {CityTest::None, ButtonTest::Command, kSingleAnswer},
     .cancel = CloseGreeting,
     .cancelShowsWorkBuffer = false,
     .scene = RecruitGreetingScene,
     .routes = kGreetingRoutes,
     .requests = kGreetingRequests},
    {.mode = kModeSchemeTarget,
     .name = "scheme target",
     .hit = kCityChoice,
     .cancel = BackToMap,
     .routes = kSchemeTargetRoutes},
    {.mode = kModeSchemeVolunteer,
     .name = "scheme volunteer",
     .hit = {CityTest::None, ButtonTest::Proposal, kVolunteerAnswers},
     .cancel = NextKousakusha,
     .cancelShowsWorkBuffer = false,
     .scene = VolunteerScene,
     .routes = kVolunteerRoutes,
     .requests = kVolunteerRequests},
    {.mode = kModeMovingCapital, .name = "moving the capital", .scene = MovingCapitalScene},
    {.mode = kModeCapitalMoved, .name = "capital moved", .scene = CapitalMovedScene},
    {.mode = kModeResting, .name = "resting", .scene = RestingScene},
    {.mode = kModeNobodyLeftToFind, .name = "nobody left to find", .scene = SearchOutcomeScene},
    // What the alliance and the scheme show while they run and when they are done; no click is
    // taken there.
    {.mode = kModeNegotiating, .name = "negotiating", .scene = NegotiationScene},
    {.mode = kModeAllianceAccepted, .name = "alliance made", .scene = AllianceAcceptedScene},
    {.mode = kModeAllianceRefused, .name = "alliance refused", .scene = AllianceRefusedScene},
    {.mode = kModeSchemeUnderWay, .name = "scheme under way", .scene = SchemeUnderWayScene},
    {.mode = kModeSchemeRaid, .name = "scheme: raid", .scene = SchemeOutcomeScene},
    {.mode = kModeSchemeWallDamage, .name = "scheme: walls", .scene = SchemeOutcomeScene},
    {.mode = kModeSchemeFailed, .name = "scheme failed", .scene = SchemeOutcomeScene},
};

}  // namespace

std::span<const Screen> MapCommandScreens() { return kScreens; }

}  // namespace velmora
