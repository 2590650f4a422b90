// How the player's turn ends, and how his command phase opens.
#pragma once

namespace velmora {

// Ends the player's turn: foreign cities are forgotten, the panel closes, the month's policies
// are paid on the running counter, and the strategy clock takes the next lord.
void ReadyTakoku();
// A main command has run its course: a call to arms the player let pass costs him fame (mode
// 76), then the turn ends.
void EndTurnAfterCommand();
// The fame lost for a call to arms not answered, shown when it applies; false when the player
// owed none.
bool GekibunMushiScene();
// The player's proposals of this turn, one after the other from SingenNo, then the command
// phase (request -10).
void NextSingen();

}  // namespace velmora
