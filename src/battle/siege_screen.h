// The siege's screen: the castle between the two panels, the gate at its strength, the
// garrison's figures, the day gauge, the command buttons, and each action's animation.
#pragma once

namespace velmora {

// The animation's fixed tables never change: they are built at compile time (siege_tables.h).
// The animation's state when the siege screen is built.
void KojoSyokiHensuSet();
void KoujouBase();
void JoumonBase();
void KoujouDisplay();
void PutJoumon();
void ButaiKaSiroHei();
void PutSiroHeisi();
void PutSaizenSiroHei();
// The day gauge, redrawn and copied to the screen.
void KoujouGauge();
// Plays the 16-frame animation of KoujouGrKind.
void KojoKakinaosi();
void GrKougeki();
void GrJoumon();
void GrHyourou();
// KJcomOK recomputed and the disabled command buttons crossed out.
void KJcomFuka();

}  // namespace velmora
