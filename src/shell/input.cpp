#include "shell/input.h"

#include "draw/ui.h"
#include "engine/machine.h"
#include "engine/sound.h"
#include "screens/dispatch.h"
#include "screens/hit_test.h"
#include "shell/gold_key.h"
#include "shell/program.h"
#include "state/form1.h"

namespace velmora {

void Display_MouseDown(const plat::InputEvent&) {
  F.SelToshi = 0;
  F.SelCom = 0;
}

void Display_MouseMove(const plat::InputEvent& e) {
  U.MaeSelToshi = F.SelToshi;
  U.MaeSelCom = F.SelCom;
  HoverFeedback(e.x, e.y);
  U.MouseX = i16(e.x);
  U.MouseY = i16(e.y);
}

void Display_MouseUp(const plat::InputEvent& e) {
  GetFlg(e.x, e.y);
  if (e.button != plat::MouseButton::Left) {
    Cansel();
    return;
  }
  RouteLeftClick();
}

void Form_KeyDown(const plat::InputEvent& e) {
  switch (e.key) {
    case plat::key::Escape:
      // Escape ends the game at any moment, without asking.
      if (F.BgmOK) {
        BgmStop();
        BgmClose();
      }
      EndProgram();
      break;
    case plat::key::G: GoldKey(e.shift, e.ctrl); break;
    default: break;  // the space key is read by the pause itself
  }
}

}  // namespace velmora
