// The title: three save slots, the new-game line and the start button.
#include "scenes/scene.h"
#include "screens/screens.h"
#include "screens/title_menu_click.h"
#include "state/modes.h"

namespace velmora {
namespace {

constexpr ButtonRun kTitleMenu[] = {{130, 134, Edge::Inclusive}};

constexpr ClickRoute kRoutes[] = {
    {kWindowTitle + 130, kWindowTitle + 133, true, TitleMenuSlot},
    {kWindowTitle + 134, kWindowTitle + 134, true, TitleStart},
};

constexpr Screen kScreens[] = {
    {.mode = kModeTitle,
     .name = "title",
     .hit = {CityTest::None, ButtonTest::Command, kTitleMenu},
     .scene = TitleScene,
     .routes = kRoutes},
};

}  // namespace

std::span<const Screen> TitleScreens() { return kScreens; }

}  // namespace velmora
