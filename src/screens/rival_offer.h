// The computer lords' strategic steps as the player sees them, and his answer to a rival's offer
// of alliance.
#pragma once

#include "campaign/rival_strategy.h"

namespace velmora {

// Shows what NowKun's step did. An offer to the player stops the strategy clock and leaves the
// offer waiting for his answer; everything else is shown and the turn goes on.
void ShowRivalStep(const RivalStep& step);
// The map as it stands, with the acting lord's turn window over it, on the screen.
void RedrawMapForTurn();
// The player's answer to the offer (受諾 21, 拒否 22); the month goes on after either.
void AnswerRivalOffer();

}  // namespace velmora
