// What the commanders' decisions read of the field, shared by their files: the deciding side and
// the other, the 大将's tactic type and leadership, the tactic table, the ground left in the pool.
#pragma once

#include "field/army.h"
#include "field/chance.h"
#include "field/order_codes.h"
#include "state/form1.h"

namespace velmora::decisions {

// The tactic types the tables hold columns for.
inline constexpr int kTacticTypes = 6;
// The situations of JinkeiAlgo1 (6 and 11 are not used).
enum Situation {
  kApartArrows = 1,
  kApartArrowsEnemyInForest = 2,
  kApartFallback = 3,
  kEngagedFavouriteGround = 4,
  kDefenderLosingHeavily = 5,
  kReformApart = 7,
  kReformEngaged = 8,
  kThreeTimesTheEnemy = 9,
  kWeakEnemyLeader = 10,
  kConfusedEnemyUnit = 12,
  kEngagedFallback = 13,
  kEnemyStrikesWeakest = 14,
  kEnemyEncircles = 15,
  kDefenderOutnumbered = 16,
  kEnemyChargesOffFavouriteGround = 17,
};

inline int SideA() { return F.KoudouKun; }
inline int SideB() { return F.AiteKun; }
// L: the order A carried out last turn.
inline int LastOrder() { return F.ZenMeirei[SideA()]; }
inline int ChiefOfA() { return TaishouOf(SideA()); }
// T: the tactic type of A's 大将; 0 when there is none or the data holds no such type.
inline int TacticType() {
  const int t = F.BuSenpou[ChiefOfA()];
  return t >= 1 && t <= kTacticTypes ? t : 0;
}
// BuShogun of A's 大将: the bound of most of his chances.
inline int ChiefShogun() { return ShogunOf(ChiefOfA()); }
inline bool Apart() { return !ArmiesEngaged(); }
// The terrain the 大将 of `side` fights best on (0 none).
inline int FavouriteGround(int side) { return F.BuHeishu[TaishouOf(side)]; }
// A roll 1..10 of the tactic table.
inline int TableRoll() { return Rng().Between1And(10); }
// JinkeiAlgo1(roll, T, situation): the order the tactic type takes (0 = none).
inline int TableOrder(int roll, int situation) {
  const int t = TacticType();
  return t == 0 ? 0 : F.JinkeiAlgo1[roll][t][situation];
}
// Moving off the present ground: at once while apart; engaged, tactic type 2 draws back onto
// the new ground (後退移動), the others draw back now and move on their next turn (次回移動).
inline int MoveAway() {
  if (Apart()) return kOrderMove;
  return TacticType() == 2 ? kOrderFallBackMove : kOrderMoveNext;
}

}  // namespace velmora::decisions
