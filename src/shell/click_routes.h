// Where a left click goes (by WindowState + SelCom) and what the right button cancels (by
// GameMode), as the screens' records say.
#pragma once

namespace velmora {

// Hands the click just reduced by GetFlg to the handler of the window now open.
void RouteLeftClick();
// The cancel of the current mode: the right button, or a window's cancel button.
void Cansel();

}  // namespace velmora
