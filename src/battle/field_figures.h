// The troop figures of an army's field: one figure for each 1000 soldiers, the front line drawn
// from the soldiers now on screen and the troops behind it from those last laid out. What is
// drawn is worked out first as a list of sprites, so the layout can be read apart from the pixels.
#pragma once

#include <vector>

namespace velmora {

// One figure: drawn w x h at (x, y) from the picture at (sx, sy) of Chip(4), whose silhouette
// stands 32 pixels to its right.
struct FigureSprite {
  int figure;  // 1..20
  int x, y, w, h;
  int sx, sy;
  bool small;
};

// The figures 5..20 behind the front line (PutHeisi), after ButaiKa.
std::vector<FigureSprite> HeisiSprites(int lord);
// The front line, figures 1..4 (PutSaizenHei).
std::vector<FigureSprite> SaizenHeiSprites(int lord);

}  // namespace velmora
