// The right button's cancel, by the screen now running. Rows join this table as the screens
// they return to are built.
#include "campaign/click_wcom.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "shell/click_routes.h"
#include "shell/main_map.h"
#include "shell/sound.h"
#include "state/form1.h"

namespace velmora {
namespace {

struct CancelRow {
  int gameMode;
  void (*action)();
  bool showWorkBuffer;  // most cancels end by showing the whole work buffer
};

void BackToMap() {
  KoukaOn(6);
  F.GameMode = 0;
  F.WindowState = 1000;
  ResetDisplay();
}

// "No" to the lord just clicked: the choice of lord is open again.
void BackToLordChoice() {
  KoukaOn(6);
  ResetMap();
  MasuTensou(2, 1, 34, 0, 48, 36);
  F.GameMode = 0;
}

void CloseOptionWindow() {
  ResetDisplay();
  MasuTensou(1, 0, 0, 0, 48, 36);
  F.GameMode = 0;
  F.WindowState = 1000;
  // The option window borrowed ChipT at its own size; the dialogs expect it back as it was.
  U.ChipT.Resize(400, 224);
  KoukaOn(6);
}

constexpr CancelRow kCancels[] = {
    // The request to choose a lord is answered as its own dialogue.
    {2, ClickWCom, true},
    {3, BackToLordChoice, true},
    // The map choices and the windows opened from the map.
    {6, BackToMap, true},
    {8, BackToMap, true},
    {11, BackToMap, true},
    {13, BackToMap, true},
    {18, BackToMap, true},
    {20, BackToMap, true},
    {73, BackToMap, true},
    {81, CloseOptionWindow, false},
};

}  // namespace

void Cansel() {
  for (const CancelRow& row : kCancels) {
    if (row.gameMode != F.GameMode) continue;
    row.action();
    if (row.showWorkBuffer) MasuTensou(1, 0, 0, 0, 48, 36);
    return;
  }
}

}  // namespace velmora
