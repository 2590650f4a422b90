// The alliance the player offers: the partner chosen on the map, the question with the gift, and
// the negotiation that ends his turn.
#pragma once

namespace velmora {

// KetteiDoumei: a city was clicked while the partner is chosen; its owner and his gift are put to
// the player.
void KetteiDoumei();
// The answer to "…でよろしいですか？": 17 negotiates, 18 chooses again.
void AnswerAlliance();
// Back from the question to the choice of partner, the cities he may not take crossed out again.
void BackToAllianceChoice();

}  // namespace velmora
