// What the garrison's losses on the wall share with the field battle's loss routine, beyond its
// header: the fate of each lost soldier, and the view the screen set for the used-up front.
#pragma once

#include "field/combat.h"

namespace velmora {

// The fate of one soldier of HigaiKun just lost: in a siege wounded or killed, even chances.
void SishaFuriwake2();
// The hooks the screen last gave SetLossView (both null when it gave none).
const LossView& CurrentLossView();

}  // namespace velmora
