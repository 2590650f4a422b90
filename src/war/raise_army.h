// The raising of an army by rules, for the side JunbiKun of the war KouKun against ShuKun over
// the city SelTo: the candidates for each post, the generals chosen into the nine army slots,
// the troops and arrows taken into the field, a relief force from an ally, and the side's
// starting values. The player's own sortie window chooses his army; everything here is the
// computer's side.
#pragma once

namespace velmora {

// ---- Candidates (GaitouBu, positions 1..GaitouSuu) ----

// Appends every general of JunbiKun's roster whose status is `status`; for the attacker only
// the fully rested (BuKyuyou 6) qualify.
void GaitouKuwae(int status);
// Orders the candidates, best first, by the key of a slot code: 68..70 generalship (the lord
// never moves from his place under 68), 71 strategy, 72..75 valour, 100 the computer's wings
// (2 x the better of generalship and valour + the lesser).
void SortGaitou(int SortHouhou);
// Draws n different positions of the candidates into GaitouSentaku(1..n): when there are fewer
// than n, every candidate is taken; a pick left empty is 0.
void GaitouRandom(int n);

// ---- A computer lord's army ----

// 1: the lord leads his army himself; 2: a general is chosen to lead it.
int KetteiTaisho();
// 0: the defended city gets no city lord; 1: the lord himself holds it (his capital); 2: one of
// his generals is chosen.
int KetteiJoushu();
// Fills JunbiKun's army slots: the city lord (defender), then the strategist, the commander,
// the wings and the officers, each leaving the roster as he is chosen.
void SelectSBusho();
// JunbiKun's army: its troops, its generals, the garrison, the arrows bought, the morale.
void KetteiSButai();
// A relief force for JunbiKun: an ally of his who is no ally of the enemy and whose capital is
// at most 20 days from the city. Returns its leader (0 = none) and fills the Engun fields.
int EngunCheck();
// JunbiKun's side is made ready to march: leadership, training, days of march, the attackers'
// fatigue and the discontent of those who go and those who stay.
void ReadySensou();

// ---- The kind of war and the arrival ----

// SenKeitai: 1 the attacker arrives first and besieges, 2 field battle, 3 siege only.
void KetteiSenjou();
// The attacker's arrival day; the defender's field army joins when it is there by then.
void ReadyWar();

}  // namespace velmora
