// The input dispatch by the screens' records: a left click to the handler its window and button
// name, the right button to the screen's cancel, the mouse's movement to its hover feedback.
#include "screens/dispatch.h"

#include "draw/drawing.h"
#include "screens/screen.h"
#include "state/form1.h"

namespace velmora {

void RouteLeftClick() {
  // While a screen animates its window is kWindowAnimating or kWindowClosed: no route starts
  // there, so every click reaches nothing.
  if (ClickHandler handler = ClickHandlerFor(F.WindowState + F.SelCom, F.GameMode)) handler();
}

void Cansel() {
  const Screen* screen = ScreenOf(F.GameMode);
  if (!screen || !screen->cancel) return;
  screen->cancel();
  if (screen->cancelShowsWorkBuffer) MasuTensou(1, 0, 0, 0, 48, 36);
}

void HoverFeedback(int X, int Y) {
  const Screen* screen = ScreenOf(F.GameMode);
  if (screen && screen->hover) screen->hover(X, Y);
}

}  // namespace velmora
