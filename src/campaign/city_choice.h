// Which cities the player may pick on the map for a main command.
#pragma once

namespace velmora {

// Marks in ToshiSentakuFuka the cities that may not be chosen in the city choice of the window
// `windowState` (war, alliance, capital move or scheme): his own or his allies' for war, those
// of lords he cannot afford for an alliance, any but his own for a new capital, and so on.
void SentakuFuka(int windowState);

}  // namespace velmora
