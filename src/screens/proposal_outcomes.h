// What an adopted proposal costs and shows, the player's and the computer lords' alike, and the
// messages a rival's proposal puts before the player.
#pragma once

namespace velmora {

// Pays the cost of proposal p: the player's gold counts down on screen, a computer lord's falls
// at once.
void SingengoKaneherashi(int p);
// Redraws what the proposal just carried out changed on the player's side panel, and for a
// rival's proposal the map.
void SingengoEnshutsu();

// The computer lord NowKun adopted proposal p: it is carried out, paid and shown. False when it
// left a message the player must close; the turn waits, and his click goes on with it.
bool HearRivalProposal(int p);

}  // namespace velmora
