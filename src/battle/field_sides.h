// The two sides of the field battle's screen: the attacker stands on the left, the defender
// mirrors him on the right. The screen's routines name a side 1 or 2, or both as 3.
#pragma once

#include "state/form1.h"
#include "state/war_fields.h"

namespace velmora {

inline constexpr int kAttackerSide = 1, kDefenderSide = 2, kBothSides = 3;
// How far the defender's boxes stand to the right of the attacker's.
inline constexpr int kMirrorX = 544;

// The side of a lord in the war now fought: 1 for the attacker, 2 otherwise.
inline int SideOf(int lord) { return lord == F.KouKun ? kAttackerSide : kDefenderSide; }
inline int LordOfSide(int side) { return side == kAttackerSide ? F.KouKun : F.ShuKun; }


// The top-left corner of troop figure slot i (1..20) of side s, in the field and at the walls:
// the columns of four go outward from the centre, each filling its two middle rows first, so a
// small army stands at the front.
constexpr int FigureSlotX(int s, int i) {
  return s == kAttackerSide ? 152 - 32 * ((i - 1) / 4) : 584 + 32 * ((i - 1) / 4);
}
constexpr int FigureSlotY(int i) {
  constexpr int kRow[4] = {208, 144, 176, 112};  // by figure mod 4
  return kRow[i % 4];
}

// Calls draw(side) for the sides `which` names (1, 2, or 3 for both, the attacker first).
template <class Draw>
void ForSides(int which, Draw draw) {
  if (which == kAttackerSide || which == kBothSides) draw(kAttackerSide);
  if (which == kDefenderSide || which == kBothSides) draw(kDefenderSide);
}

}  // namespace velmora
