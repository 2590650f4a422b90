// Special skills: after its order a leading general of the acting side may use his skill on
// the unit facing him.
#pragma once

#include "state/form1.h"

namespace velmora {

// The skill 1..6 of the general who has just used his (TokugiBu); 0 when none has.
inline int SkillJustUsed() { return F.TokugiBu != 0 ? F.BuTokugi[F.TokugiBu] : 0; }

// A skill is used now: sets TokugiBu and TokugiAite.
bool TokugiCheck();
// The skill's effect on the other side; its damage is left in Higai.
void TokugiJikkou();

}  // namespace velmora
