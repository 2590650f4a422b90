// What the player sees of a war between two computer lords: the attack, the defender's choice,
// the fighting, the result, the prisoners' fates and a lord's fall.
#pragma once

namespace velmora {

void WarBeginsScene();                         // the attacker marches on the city
void DefenderChoiceScene();                    // the defender sallies out or holds his walls
void RivalsFightingScene();                    // "交戦中"
void RivalWarResultScene(int mode);            // won, lost, drawn, the siege lifted
void RivalPrisonerScene(int general, int mode);  // employed, released, beheaded, rescued
void LordDestroyedScene(int lord);             // "…は滅亡しました"

}  // namespace velmora
