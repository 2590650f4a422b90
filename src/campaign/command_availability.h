// Which main commands the player may give: a rule of the campaign, apart from the panel that
// shows it.
#pragma once

namespace velmora {

// Which of the six main commands the player may give now (ComOK).
void ComFukaCheck();
// Closes the whole panel: no command until it is opened again.
void AllFuka();

}  // namespace velmora
