// The orders the player gives in a battle: the field battle's day and night orders, the
// strategist's plan, and the siege's; and the button that leaves a lost battle.
#include "scenes/aftermath_scenes.h"
#include "scenes/scene.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ButtonRun kFieldBattleOrders[] = {{201, 203, Edge::Inclusive}};
constexpr ButtonRun kFieldBattleNight[] = {{204, 206, Edge::Inclusive}};
constexpr ButtonRun kSiegeOrders[] = {{221, 225, Edge::Inclusive}};
constexpr ButtonRun kRetreat[] = {{226, 226, Edge::Inclusive}};

// The battle's windows keep the city being fought for.
constexpr HitRule Orders(std::span<const ButtonRun> buttons) {
  return {CityTest::Kept, ButtonTest::BattleWindow, buttons};
}

constexpr ModeRequest kOrdersRequests[] = {
    {kRequestBattleOrders, kModeBattleOrders, kWindowFieldBattle}};
constexpr ModeRequest kNightRequests[] = {
    {kRequestNightOrders, kModeNightOrders, kWindowFieldBattle}};
constexpr ModeRequest kPlanRequests[] = {
    {kRequestStrategistPlan, kModeStrategistPlan, kWindowFieldBattle}};
constexpr ModeRequest kBattleRetreatRequests[] = {
    {kRequestBattleRetreat, kModeBattleRetreat, kWindowFieldBattle}};
constexpr ModeRequest kSiegeRequests[] = {{kRequestSiegeOrders, kModeSiegeOrders, kWindowSiege}};
constexpr ModeRequest kSiegeRetreatRequests[] = {
    {kRequestSiegeRetreat, kModeSiegeRetreat, kWindowSiege}};

constexpr Screen kScreens[] = {
    // A battle's screen is built, then revealed (as the map is after a war).
    {.mode = kModeWarResultFirst, .name = "battle screen built", .scene = BattleScreenScene},
    {.mode = kModeWarResultSecond, .name = "screen revealed", .scene = WarMapRevealScene},
    {.mode = kModeSiegeRetreat,
     .name = "siege's continue",
     .hit = Orders(kRetreat),
     .requests = kSiegeRetreatRequests},
    {.mode = kModeBattleRetreat,
     .name = "battle's continue",
     .hit = Orders(kRetreat),
     .requests = kBattleRetreatRequests},
    {.mode = kModeBattleOrders,
     .name = "battle orders",
     .hit = Orders(kFieldBattleOrders),
     .requests = kOrdersRequests},
    {.mode = kModeNightOrders,
     .name = "night orders",
     .hit = Orders(kFieldBattleNight),
     .requests = kNightRequests},
    // The strategist's plan is put to the player as a proposal is.
    {.mode = kModeStrategistPlan,
     .name = "strategist's plan",
     .hit = {CityTest::Kept, ButtonTest::Proposal, {}},
     .requests = kPlanRequests},
    {.mode = kModeSiegeOrders,
     .name = "siege orders",
     .hit = Orders(kSiegeOrders),
     .requests = kSiegeRequests},
};

}  // namespace

std::span<const Screen> BattleScreens() { return kScreens; }

}  // namespace velmora
