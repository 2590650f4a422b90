// Small readings of a side's army in the field that the orders and the combat rules share.
#pragma once

#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora {

// The general of army slot `slot` (1 大将, 2 左将軍, 3 右将軍, ...) of `lord`; 0 when empty or out
// of range.
inline int SlotGeneral(int slot, int lord) {
  if (slot < 1 || slot > 9 || lord < 1 || lord > kKunLast) return 0;
  return F.ButaiBu[slot][lord];
}

// The side's 大将, the general of slot 1.
inline int TaishouOf(int lord) { return SlotGeneral(1, lord); }

// BuShogun of a general, 0 for none.
inline int ShogunOf(int bu) { return bu >= 1 && bu <= kBushoLast ? F.BuShogun[bu] : 0; }

// The state of the unit led by the general of `slot`; 0 for an empty slot.
inline int UnitState(int slot, int lord) {
  const int bu = SlotGeneral(slot, lord);
  return bu == 0 ? 0 : F.ButaiJoutai[bu];
}

inline bool ArmiesEngaged() { return F.Hanare == kArmiesEngaged; }

// The pool of terrain `t` in the battle's city, or null when t is no terrain.
inline i32* TerrainPool(int t) {
  if (t < kTerrainPlain || t > kTerrainBurning || F.SelTo > kToshiLast) return nullptr;
  return &F.ChikeiSuu[t][F.SelTo];
}
// Whether a tile of terrain `t` is still in the battle city's pool.
inline bool HasTileLeft(int t) {
  const i32* pool = TerrainPool(t);
  return pool != nullptr && *pool > 0;
}
// Whether a move to "any other terrain" can find one: a tile of 1..4 other than `except`.
inline bool OtherTileLeft(int except) {
  for (int t = kTerrainPlain; t <= kTerrainForest; ++t)
    if (t != except && HasTileLeft(t)) return true;
  return false;
}

}  // namespace velmora
