// The ground under each army: its field in the background covered with the tiles of the terrain
// it stands on.
#include "battle/battle_screen.h"
#include "battle/field_sides.h"
#include "draw/drawing.h"
#include "draw/ui.h"
#include "state/form1.h"

namespace velmora {
namespace {

constexpr int kTile = 32;
constexpr int kTerrainRowY = 128;  // the terrain tiles of Chip(7): 野, 山, 川, 森, 燃 from x 0

void DrawField(int side) {
  const int terrain = F.Chikei[std::size_t(LordOfSide(side))];
  // A side without ground (the garrison behind its walls) keeps the field as it is.
  if (terrain < 1 || terrain > 5) return;
  plat::Surface& d = U.Display[2];
  const int sx = kTile * (terrain - 1);
  const int left = side == kAttackerSide ? 40 : 584;
  for (int y = 112; y <= 208; y += kTile) {
    for (int c = 0; c < 4; ++c)
      GazouTensou(d, left + kTile * c, y, kTile, kTile, U.Chip[7], sx, kTerrainRowY);
    // Four tiles and a half fill the field's 144 pixels.
    GazouTensou(d, left + 4 * kTile, y, kTile / 2, kTile, U.Chip[7], sx, kTerrainRowY);
  }
}

}  // namespace

void DrawSenjou(int mc) { ForSides(mc, DrawField); }

void DrawChikei() { DrawSenjou(kBothSides); }

}  // namespace velmora
