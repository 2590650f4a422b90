// The window texts of the alliance and scheme commands, by the screen now running. WString hands
// their modes here.
#pragma once

namespace velmora {

// The question with the gift (9), the negotiation (24), the answer (25, 30).
void AllianceWindowText();
// A volunteer's offer (19), the scheme under way (46) and its outcome (47, 48, 51). A raid or wall
// damage reads from the schemer's side, or, when the player's own city was struck by a rival,
// from the victim's.
void SchemeWindowText();

}  // namespace velmora
