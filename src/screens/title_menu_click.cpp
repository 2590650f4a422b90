#include "screens/title_menu_click.h"

#include "draw/drawing.h"
#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/pacing.h"
#include "engine/sound.h"
#include "map/main_map.h"
#include "scenes/title_menu.h"
#include "screens/save_load.h"
#include "screens/scene_presenter.h"
#include "state/form1.h"
#include "state/modes.h"

namespace velmora {

void TitleMenuSlot() {
  // The new-game line sits above the slots on the screen but is choice 3 after them.
  F.SaveSlot = F.SelCom == 133 ? 3 : u8(F.SelCom - 130);
  TitleClickSaibyouga();
  MasuTensou(1, 0, 1, 1, 34, 35);
  KoukaOn(5);
}

namespace {

void NewGame() {
  F.SaveSlot = 0;
  KoukaOn(5);
  F.GameMode = kModeChooseLordPrompt;
  ResetMap();
  MasuTensou(1, 0, 0, 0, 48, 36);
  Enshutsu();
  Matsu(1500);
  ResetMap();
  MasuTensou(1, 0, 0, 0, 48, 36);
  // The title window was kept in ChipT; the map's dialogs save their ground there at this size.
  U.ChipT.Resize(400, 224);
  U.ChipT.Fill(0);
  F.GameMode = kRequestChooseLord;
  SetInterval(ShoriTimer, 1);
}

}  // namespace

void TitleStart() {
  if (F.SaveSlot == 3) {
    NewGame();
    return;
  }
  LoadFromSlot(true);
}

}  // namespace velmora
