// The orders the player gives in a battle: the field battle's day and night orders, the
// strategist's plan, and the siege's; and the button that leaves a lost battle.
#include "battle/battle_screen.h"
#include "scenes/aftermath_scenes.h"
#include "screens/field_battle.h"
#include "screens/siege.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ButtonRun kFieldBattleOrders[] = {{201, 203, Edge::Inclusive}};
constexpr ButtonRun kFieldBattleNight[] = {{204, 206, Edge::Inclusive}};
constexpr ButtonRun kSiegeOrders[] = {{221, 225, Edge::Inclusive}};
constexpr ButtonRun kRetreat[] = {{226, 226, Edge::Inclusive}};
constexpr ButtonRun kPlanAnswers[] = {{219, 220, Edge::Inclusive}};

// The battle's windows keep the city being fought for.
constexpr HitRule Orders(std::span<const ButtonRun> buttons) {
  return {CityTest::Kept, ButtonTest::BattleWindow, buttons};
}

// A click on a battle command reaches the battle's one handler.
constexpr ClickRoute kOrdersRoutes[] = {{kWindowFieldBattle + 201, kWindowFieldBattle + 203, true,
                                         ClickYasenCom}};
constexpr ClickRoute kNightRoutes[] = {{kWindowFieldBattle + 204, kWindowFieldBattle + 206, true,
                                        ClickYasenCom}};
constexpr ClickRoute kPlanRoutes[] = {{kWindowFieldBattle + 219, kWindowFieldBattle + 220, true,
                                       ClickYasenCom}};
constexpr ClickRoute kBattleOverRoutes[] = {{kWindowFieldBattle + 226, kWindowFieldBattle + 226,
                                             true, ClickYasenCom}};

constexpr ClickRoute kSiegeRoutes[] = {{kWindowSiege + 221, kWindowSiege + 225, true,
                                        ClickKoujouCom},
                                       // While his command repeats, a click anywhere asks
                                       // him again: on no button, or on a command button
                                       // while the day's action shows them.
                                       {kWindowSiegeRunning, kWindowSiegeRunning, false,
                                        InterruptSiege},
                                       {kWindowSiegeRunning + 221, kWindowSiegeRunning + 225,
                                        true, InterruptSiege}};
constexpr ClickRoute kSiegeOverRoutes[] = {{kWindowSiege + 226, kWindowSiege + 226, true,
                                            KoujouHaisenShori}};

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
     .routes = kSiegeOverRoutes,
     .requests = kSiegeRetreatRequests},
    {.mode = kModeBattleRetreat,
     .name = "battle's continue",
     .hit = Orders(kRetreat),
     .routes = kBattleOverRoutes,
     .requests = kBattleRetreatRequests},
    {.mode = kModeBattleOrders,
     .name = "battle orders",
     .hit = Orders(kFieldBattleOrders),
     .routes = kOrdersRoutes,
     .requests = kOrdersRequests},
    {.mode = kModeNightOrders,
     .name = "night orders",
     .hit = Orders(kFieldBattleNight),
     .routes = kNightRoutes,
     .requests = kNightRequests},
    // The strategist's plan: its two answers are tested at their pictures' rectangles.
    {.mode = kModeStrategistPlan,
     .name = "strategist's plan",
     .hit = Orders(kPlanAnswers),
     .routes = kPlanRoutes,
     .requests = kPlanRequests},
    {.mode = kModeSiegeOrders,
     .name = "siege orders",
     .hit = Orders(kSiegeOrders),
     .routes = kSiegeRoutes,
     .requests = kSiegeRequests},
};

}  // namespace

std::span<const Screen> BattleScreens() { return kScreens; }

}  // namespace velmora
