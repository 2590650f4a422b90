/*
 * Builds the black 800 x 600 window picture with the screen copied in at (x, y).
 */
#include "platform/backend.h"

namespace plat {

void ComposeWindow(const Surface& screen, int x, int y, Surface& window) {
  if (window.width() != kWindowWidth || window.height() != kWindowHeight)
    window.Resize(kWindowWidth, kWindowHeight);
  window.Fill(0);
  Blit(window, x, y, screen.width(), screen.height(), screen, 0, 0);
}

}  // namespace plat
