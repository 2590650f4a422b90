// A siege day's action against the city, the terms all actions use, and the garrison's losses
// on the wall. Nothing here draws: the siege screen redraws the panels after each action.
#pragma once

#include "state/form1.h"

namespace velmora {

// The attacker's course for a siege day (KoujouCom): an action against the city (1..3), the call
// to surrender, or the retreat.
inline constexpr int kSiegeForce = 1, kSiegeGate = 2, kSiegeStarve = 3, kSiegeSurrender = 4,
                     kSiegeRetreat = 5;

// KoujouKou(1..8), after the morale classes are refreshed.
void KoujouHensuu();
// The day's action for the commands 1 (force attack), 2 (gate) and 3 (starve).
void KoujouKougeki();
void KoujouJoumon();
void KoujouHyourou();
// Applies the defender's pending losses (Higai) on the wall, a wave of at most 1000 at a time.
void SiroHeisiShometsu();
// The computer attacker's estimate of the city's strength, limited to 32767.
i16 CountKJAt();
// Troops Hei in units of Tani men, a part unit counting as a whole one (none for no troops).
i32 ButaikaJH(i32 Hei, i32 Tani);

}  // namespace velmora
