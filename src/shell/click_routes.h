// Where a left click goes (by WindowState + SelCom) and what the right button cancels (by
// GameMode).
#pragma once

namespace velmora {

// Hands the click just reduced by GetFlg to the handler of the window now open.
void RouteLeftClick();
// The cancel of the current mode: the right button, or a window's cancel button.
void Cansel();

// The handler a left click reaches for S = WindowState + SelCom in this mode; nullptr when the
// click does nothing.
using ClickHandler = void (*)();
ClickHandler ClickHandlerFor(int S, int gameMode);

}  // namespace velmora
