// Schemes: a covert strike at another lord's city by one of the schemer's generals, a raid on
// its garrison or damage to its walls.
#pragma once

namespace velmora {

// The outcomes of a scheme, as the screens show them.
inline constexpr int kSchemeRaid = 47;
inline constexpr int kSchemeWallDamage = 48;
inline constexpr int kSchemeFailed = 51;

// Draws one to three volunteers among the player's generals other than himself (Kousakusha).
void Kousakusha();
// The outcome of the scheme of the volunteer at KousakushaNo: raid, wall damage or failure.
int KousakuSeihi();
// The effects on city SelTo of lord SelKun. A raid takes a thousand of the garrison and a tenth
// of the training; wall damage takes 30..50 from the walls, never below 10.
void KousakuShuugekiJikkou();
void KousakuJouhekiJikkou();

}  // namespace velmora
