// The options window with its save slots and message speeds, and the confirmation windows.
#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "screens/screens.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {
namespace {

void CloseOptionWindow() {
  ResetDisplay();
  MasuTensou(1, 0, 0, 0, 48, 36);
  F.GameMode = kModeMap;
  F.WindowState = kWindowMap;
  // The option window borrowed ChipT at its own size; the dialogs expect it back as it was.
  U.ChipT.Resize(400, 224);
  KoukaOn(6);
}

constexpr ButtonRun kOptionWindow[] = {{101, 126, Edge::Strict}};
constexpr HitRule kQuestion = {CityTest::None, ButtonTest::Command, kDialogAnswers};

constexpr Screen kScreens[] = {
    {.mode = kModeConfirmWindow, .name = "confirmation", .hit = kQuestion},
    {.mode = kModeConfirmWindowAsked,
     .name = "confirmation asked",
     .hit = kQuestion,
     .cancel = BackToMap},
    {.mode = kModeConfirmSave, .name = "confirm save", .hit = kQuestion},
    // Closing the window shows the screen itself; the work buffer is not copied again.
    {.mode = kModeOptions,
     .name = "options",
     .hit = {CityTest::None, ButtonTest::Command, kOptionWindow},
     .cancel = CloseOptionWindow,
     .cancelShowsWorkBuffer = false},
};

}  // namespace

std::span<const Screen> OptionScreens() { return kScreens; }

}  // namespace velmora
