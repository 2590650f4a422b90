// Where the 800 x 600 window picture goes on the player's screen: the window's whole-multiple
// size, the full-screen placement, and the way back from a point on the screen to the picture.
#pragma once

namespace plat {

struct Placement {
  int x = 0, y = 0, w = 800, h = 600;
};

// The largest whole multiple of 800 x 600 that fits in an area of `w` x `h`; at least 1, since
// a window smaller than the picture would lose its pixels.
int LargestFittingScale(int w, int h);

// The picture on a full screen of `w` x `h`: as tall as the screen at 4:3 and centred, with black
// bars at the sides (on a screen narrower than 4:3, as wide as the screen, with bars above and
// below). With `wholeMultiples` it is the largest whole multiple that fits instead, centred.
Placement FullScreenPlacement(int w, int h, bool wholeMultiples);

// The whole multiple of the sharp scaling's first step: the smallest at least as large as the
// placement, from which a smooth step down reaches it.
int SharpStepScale(const Placement& placement);

// The picture's pixel under a point of the screen, the exact inverse of drawing the picture into
// `placement`. False when the point lies outside the picture; px, py are then where the picture's
// pixels would continue, so a drag that leaves the picture still has its place.
bool ScreenToPicture(const Placement& placement, int sx, int sy, int& px, int& py);

}  // namespace plat
