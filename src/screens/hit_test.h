// What lies under the mouse: the command buttons the screen now running listens to, the city
// markers, and the two numbers every click is reduced to (SelCom and SelToshi).
#pragma once

#include <span>

#include "screens/screen.h"

namespace velmora {

// Whether (PX, PY) lies in the rectangle of command button n as it stands now.
bool InButton(int n, int PX, int PY, Edge edge);

// The buttons a left click can select in this mode, whichever test the mode uses; empty when
// its clicks select none.
std::span<const ButtonRun> ClickableButtonsOf(int gameMode);

int CheckCom(int PX, int PY);
int CheckToshi(int PX, int PY);
int CheckBusho(int PX, int PY);
int CheckWcom(int PX, int PY);
// The speech windows' answers (a volunteer's, a proposal's): the buttons the screen's record
// names, edges included.
int CheckSingen(int PX, int PY);
void YusenFlg();
// Sets SelToshi and SelCom for a click at (MX, MY) by the tests the current mode uses.
void GetFlg(int MX, int MY);

}  // namespace velmora
