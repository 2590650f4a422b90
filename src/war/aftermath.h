// After a war: the armies' soldiers and generals go home, the city changes hands with a share of
// the loser's gold, the loser dismisses what his smaller land cannot keep, a beaten lord gets a
// new capital, and a lord with no city left leaves the game.
#pragma once

#include "state/form1.h"

namespace velmora {

// Where the soldiers of both armies go, by the result code.
void SHeiYukue();
// The generals in lord Kun1's army slots go back to his roster (nothing while a siege follows).
// A lord who stood in two slots is kept once.
void KikanBusho(int Kun1);
// Every change of the outcome: the conquest (gold, cities, troops, development, wall, owner,
// distances, a fallen capital or lord) and, for every result, discontent of prisoners, training,
// fame, recounts and the computer lords' new targets.
void SengoDataHenkou();
// The loser's gold share of the fallen city goes to the conqueror. A share below 0 (the loser
// was in debt beyond his policies) is paid by the conqueror, from what gold he has.
void SengoKaneIdou();
// The loser dismisses troops above the ceiling of the cities he has left.
void Heisi_wo_Kaiko();
// Lord Kun1's trained troops after the war, by his training when he set out.
i32 ReKunren(int Kun1);
// The new capital of the loser whose capital SelTo fell: the one neighbouring city of his, the
// best placed of several, or any other city of his.
int KetteiSinHonkyo();
// The last steps between two computer lords: a lord who lost his last city (result 50) leaves
// the game, his generals going free and the month's count of lords falling. Returns him, or 0.
int NokorinoSengoshoriEE();

}  // namespace velmora
