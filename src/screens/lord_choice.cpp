// A new game's choice of lord: the prompt, the map on which a city names its lord, the question
// that confirms him, and the start.
#include "screens/lord_choice.h"

#include "map/map_panel.h"
#include "scenes/scene.h"
#include "screens/click_wcom.h"
#include "screens/dispatch.h"
#include "screens/screens.h"
#include "state/modes.h"

namespace velmora {
namespace {

// The choice itself runs on the map's own screen under the lord-choice window: a city clicked
// there names its owner.
constexpr ClickRoute kPromptRoutes[] = {
    {kWindowChooseLord, kWindowChooseLord, false, KetteiKunshu},
};
constexpr ModeRequest kPromptRequests[] = {{kRequestChooseLord, kModeMap, kWindowChooseLord}};

constexpr ClickRoute kConfirmRoutes[] = {
    {kWindowChooseLord + 17, kWindowChooseLord + 18, false, ClickWCom},
};

constexpr Screen kScreens[] = {
    // The prompt stands for a moment before the choice opens; a right click meanwhile is put to
    // the dialogue's answers, which have nothing to answer yet.
    {.mode = kModeChooseLordPrompt,
     .name = "choose-lord prompt",
     .cancel = ClickWCom,
     .scene = ChooseLordScene,
     .routes = kPromptRoutes,
     .requests = kPromptRequests},
    {.mode = kModeConfirmLord,
     .name = "confirm lord",
     .hit = {CityTest::None, ButtonTest::Command, kDialogAnswers},
     .cancel = BackToLordChoice,
     .scene = ConfirmLordScene,
     .routes = kConfirmRoutes},
    {.mode = kModeCampaignStart, .name = "campaign start", .scene = StartScene},
};

}  // namespace

std::span<const Screen> LordChoiceScreens() { return kScreens; }

}  // namespace velmora
