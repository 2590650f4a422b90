// The player's scheme: the target city chosen on the map, the volunteers who offer to go, and the
// scheme carried out, which ends his turn.
#pragma once

namespace velmora {

// A city was clicked while the scheme's target is chosen: the volunteers are drawn and the first
// one speaks.
void KetteiKousaku();
// The answer to a volunteer: 21 "了承" sends him, 22 "却下" hears the next.
void AnswerVolunteer();
// The next volunteer speaks; after the last one the turn ends without a scheme. "却下" and the
// right button both come here.
void NextKousakusha();

}  // namespace velmora
