// Special skills: after its order a leading general of the acting side may use his skill on
// the unit facing him.
#pragma once

namespace velmora {

// A skill is used now: sets TokugiBu and TokugiAite.
bool TokugiCheck();
// The skill's effect on the other side; its damage is left in Higai.
void TokugiJikkou();

}  // namespace velmora
