#include "shell/title_menu_click.h"

#include "shell/module1.h"
#include "shell/title_menu.h"
#include "state/form1.h"

namespace velmora {

void TitleMenuSlot() {
  // The new-game line sits above the slots on the screen but is choice 3 after them.
  F.SaveSlot = F.SelCom == 133 ? 3 : u8(F.SelCom - 130);
  TitleClickSaibyouga();
  MasuTensou(1, 0, 1, 1, 34, 35);
  KoukaOn(5);
}

}  // namespace velmora
