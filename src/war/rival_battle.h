// A battle fought out in whole days without a battle screen, as between two computer lords:
// from the attacker's departure (day 1) to day 30 at the latest, the attacker besieges the city
// or meets the defender's field army, and each day's losses are dealt, split and judged.
#pragma once

#include "state/form1.h"

namespace velmora {

// The days from `firstDay` on until one decides the war, fought as between two computer lords:
// returns that day's result code, also left in SenKekka with SenNichi on the day, or 0 when
// day 30 passed undecided. It only fights: what the code means is the caller's.
int KousenDays(int firstDay);
// The whole battle of two computer lords from day `firstDay` on: returns the decided result
// code, also left in SenKekka (0 when nothing was decided by day 30). A decided war has its
// captures taken, its troops and generals sent home and its outcome written (a fallen city
// changes hands); an undecided one sends both armies home as at a time-out. A field battle
// lost by the defender (code 2) goes on as a siege from the next day.
int Kousenchuu(int firstDay = 1);

// The damage lord L's army deals on the current day.
i32 CountAttack_EE(int L);
// The bonus damage of the famous generals in L's army slots 1..8.
i32 MoushouAttack(int L);
// The plan of X's strategist against Y: phase 0 decides it, phase 1 applies it.
void KeiryakuShoriEE(int X, int Y, int phase);
// The day's damage applied: to the armies, and in a siege the attacker's to the wall.
void HeisiGenEE();
// The day's losses split into prisoners for the enemy, wounded and dead.
void SishaFuriwake();
// An army destroyed or the city fallen: its result code, else 0.
u8 ZenmetsuCheckEE();
// An attacker giving up, time running out, or the defender's army withdrawing into the city:
// its result code, else 0.
u8 TaikyakuHandan();
// A decided day: winner and loser, captures, the armies home, the code converted.
void HaisenShoriEE();
// A beaten field army turns the war into a siege (code 0 again); a fallen city becomes 50, 51
// or 52 (its lord's last city, his capital with a new one chosen, another city).
void FlgHenkouEE();

}  // namespace velmora
