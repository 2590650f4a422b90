// The options window with its save slots and message speeds, and the confirmation windows.
#include "screens/click_wcom.h"
#include "screens/save_load.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ButtonRun kOptionWindow[] = {{101, 126, Edge::Strict}};
constexpr HitRule kQuestion = {CityTest::None, ButtonTest::Command, kDialogAnswers};

// The date box opens the window from the map; the window's answers reach the question of a
// save whatever screen is open beneath it.
constexpr ClickRoute kOptionRoutes[] = {
    {kWindowMap + 100, kWindowMap + 100, false, OpenOptionWindow},
    {kWindowOptions + 101, kWindowOptions + 126, true, ClickOptionWindow},
};
constexpr ClickRoute kSaveQuestionRoutes[] = {
    {kWindowOptions + 17, kWindowOptions + 18, false, ClickWCom},
};

constexpr Screen kScreens[] = {
    {.mode = kModeConfirmWindow, .name = "confirmation", .hit = kQuestion},
    {.mode = kModeConfirmWindowAsked,
     .name = "confirmation asked",
     .hit = kQuestion,
     .cancel = BackToMap},
    // "No" without its sound until the window is back.
    {.mode = kModeConfirmSave,
     .name = "confirm save",
     .hit = kQuestion,
     .cancel = CancelSaveQuestion,
     .cancelShowsWorkBuffer = false,
     .routes = kSaveQuestionRoutes},
    // Closing the window shows the screen itself; the work buffer is not copied again.
    {.mode = kModeOptions,
     .name = "options",
     .hit = {CityTest::None, ButtonTest::Command, kOptionWindow},
     .cancel = CloseOptionWindow,
     .cancelShowsWorkBuffer = false,
     .routes = kOptionRoutes},
};

}  // namespace

std::span<const Screen> OptionScreens() { return kScreens; }

}  // namespace velmora
