// The input dispatch by the screens' records: where a left click goes (by WindowState + SelCom),
// what the right button cancels and what the mouse's movement shows (by GameMode).
#pragma once

namespace velmora {

// Hands the click just reduced by GetFlg to the handler of the window now open.
void RouteLeftClick();
// The cancel of the current mode: the right button, or a window's cancel button.
void Cansel();
// The feedback of the current mode for the mouse now at (X, Y).
void HoverFeedback(int X, int Y);

}  // namespace velmora
