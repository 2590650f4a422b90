// What follows a war the player fought, once its result (SenKekka) is decided: the armies home,
// the city changing hands, the result on the map, the prisoners, a fallen lord, and then the
// campaign again, or the ending.
#pragma once

namespace velmora {

// The aftermath of the player's war, in its order; it ends in the prisoners' windows, which
// wait for the player, or goes straight on to the end when there is nothing to decide.
void SengoShori();
// Its parts, which the battle screens' last clicks run around their own conversion of the code:
// the soldiers and generals of both armies home; then the city's fate, the result on the map and
// the prisoners' windows.
void ArmiesHome();
void ToThePrisoners();
// Back to the map after the war: the result announced over the rebuilt map.
void SengoGamenHenkou();
// A destroyed lord announced and, when the player destroyed him, removed from the game.
void NokorinoSengoshori();
// Once the prisoners are dealt with: the last steps, then defeat, victory or the campaign.
void SengoShoriOwari();

// The endings' preparations, made before their questions (the epilogues are written elsewhere).
void Zenmetsu_jyunnbi();
void End_jyunnbi();

}  // namespace velmora
