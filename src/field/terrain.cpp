// The ground under the armies: moves between the city's terrain tiles, and burning forests.
#include "field/terrain.h"

#include "field/army.h"
#include "field/combat.h"
#include "field/order_codes.h"
#include "field/orders.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {

bool ChikeiIdou(int side, int terrain) {
  if (terrain < kTerrainPlain || terrain > kTerrainForest) return false;
  if (F.Chikei[side] == terrain) return true;
  // The deciding rules choose only ground with tiles left; a move onto ground the pool has run
  // out of would hold a tile that is not there, so the army stays.
  if (!HasTileLeft(terrain)) return false;
  if (i32* old = TerrainPool(F.Chikei[side])) ++*old;
  --*TerrainPool(terrain);
  F.Chikei[side] = i16(terrain);
  return true;
}

void IdouShori(int side) {
  switch (const int where = F.IdouSaki[side]) {
    case kMoveToFavourite:
      ChikeiIdou(side, F.BuHeishu[TaishouOf(side)]);
      break;
    case kMoveToAnyOther: {
      const int present = F.Chikei[side];
      // When every tile left is of the army's own ground there is nowhere to go: it stays, rather
      // than drawing for ever.
      if (!OtherTileLeft(present)) break;
      int t = 0;
      do t = Rng().Between1And(4);
      while (t == present || !HasTileLeft(t));
      ChikeiIdou(side, t);
      break;
    }
    default:
      ChikeiIdou(side, where);
      break;
  }
}

bool MorimoeCheck() {
  const int k = F.KoudouKun;
  // An army in panic loses the same tenth by its own order instead.
  return F.Chikei[k] == kTerrainBurning && F.Meirei[k] != kOrderPanic;
}

void ShousiShori() {
  const int k = F.KoudouKun;
  F.Higai[k] = i32(Floor(double(F.ShutsuHei[k]) / 10));
  F.UchiteKun = F.AiteKun;
  F.HigaiKun = u8(k);
  HeisiShometsu();
}

}  // namespace velmora
