// The questions after the endings: play again after a victory, or after a defeat.
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr HitRule kQuestion = {CityTest::None, ButtonTest::Command, kDialogAnswers};

constexpr ModeRequest kVictoryRequests[] = {
    {kRequestVictory, kModeVictoryQuestion, kUnchanged}};
// The time limit's defeat and a destroyed player's reach the same question.
constexpr ModeRequest kDefeatRequests[] = {
    {kRequestTimeLimitDefeat, kModeDefeatQuestion, kUnchanged},
    {kRequestDefeat, kModeDefeatQuestion, kUnchanged}};

constexpr Screen kScreens[] = {
    {.mode = kModeDefeatQuestion,
     .name = "defeat question",
     .hit = kQuestion,
     .requests = kDefeatRequests},
    {.mode = kModeVictoryQuestion,
     .name = "victory question",
     .hit = kQuestion,
     .requests = kVictoryRequests},
};

}  // namespace

std::span<const Screen> EndingScreens() { return kScreens; }

}  // namespace velmora
