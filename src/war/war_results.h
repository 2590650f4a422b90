// How a war ends: its result code (SenKekka), winner and loser, and the conversion of a code
// once the battle is over.
//
// The codes, by who decided the war and how:
//   1, 3    a computer attacker takes the city in a siege (the garrison or the wall gone)
//   2       a computer attacker beats the defender's field army (between computer lords, the
//           army also withdraws into the city): a siege follows
//   7       the player, defending, leaves the field: a siege follows
//   11, 13  a computer attacker destroyed at the walls, or withdrawing from them
//   12      a computer attacker's army beaten in the field
//   16, 18  between computer lords: the attacker gives up the siege
//   17      a computer attacker leaves the field
//   21..23, 27  the player, attacking, beaten at the walls, in the field, withdrawing, leaving
//   31..33, 37  the player, attacking, takes the city / beats the field army / is left the field
//   40..42  a computer lord took the player's last city, his capital, another city
//   50..52  a computer lord's last city, his capital, another city was taken
//   61, 62  time ran out for a computer attacker, in a siege or in the field
//   71, 72  time ran out for the attacking player
//   81..84  a war won outright by a strategist's plan
//   100     the player has united the land
#pragma once

#include "state/form1.h"

namespace velmora {

// The attacker won with `code` (the city fell, or the defender's army was beaten or fled).
bool AttackerWins(int code);
// The defender held with `code` (the attacker was beaten, withdrew, or ran out of time).
bool DefenderWins(int code);
// The city changed hands with `code`.
bool CityTaken(int code);

// ShouriKun and HaibokuKun from SenKekka; any other code leaves them as they are.
void Won_Or_Lost();
// The code of a war the player fought, once the battle is over: a beaten field army turns into a
// siege (0), a taken city into 40..42 or 50..52 (a capital's fall chooses the new capital).
void FlgHenkou();
// The enemy soldiers captured in the war that lord Kun1 can take into his army and pay for.
i32 ButaikaHH(int Kun1);

}  // namespace velmora
