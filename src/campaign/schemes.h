// Schemes: a covert strike at another lord's city by one of the schemer's generals, a raid on
// its garrison or damage to its walls.
#pragma once

#include "state/modes.h"

namespace velmora {

// Draws one to three volunteers among the player's generals other than himself (Kousakusha).
void Kousakusha();
// The volunteer at KousakushaNo, the one now speaking; 0 when there is none.
int KousakushaNow();
// The outcome of the scheme of the volunteer at KousakushaNo: raid, wall damage or failure.
int KousakuSeihi();
// The effects on city SelTo of lord SelKun. A raid takes a thousand of the garrison and a tenth
// of the training; wall damage takes 30..50 from the walls, never below 10.
void KousakuShuugekiJikkou();
void KousakuJouhekiJikkou();
// A computer lord's scheme, in two phases. Phase 0 aims at NowKun's target city (SelTo, and its
// owner SelKun) and sets Kahi to 1 when the effect is possible there, 0 when not: a raid needs a
// garrison of a thousand a city, wall damage walls above 9. Phase 1 applies the effect.
void KousakuShuugeki(int phase);
void KousakuJouheki(int phase);
// A computer lord's successful scheme: a raid or wall damage with equal chance, when it is
// possible. The outcome mode (kModeSchemeRaid, kModeSchemeWallDamage), 0 when nothing happened. The
// caller pays for it.
int KousakuShori();

}  // namespace velmora
