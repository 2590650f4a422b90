// A new game's choice of the player's lord on the map.
#pragma once

namespace velmora {

// A city was clicked while the lord is chosen: its owner is offered to the player.
void KetteiKunshu();
// The answer to "…でよろしいですか？": button 17 starts the campaign with him, 18 chooses again.
void AnswerLordChoice();
// The right button on the question: the choice of lord is open again.
void BackToLordChoice();

}  // namespace velmora
