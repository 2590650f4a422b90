// A war between two computer lords as rules: the armies raised, the battle fought by days, the
// prisoners treated and a fallen lord removed. The screens show the stages in between.
#pragma once

#include <vector>

#include "war/prisoners.h"

namespace velmora {

// Both armies raised and made ready (the attacker's first), the kind of war decided and the
// defender's morale set from his commander, or from his city lord when he holds the walls.
void SentouJunbiEE();

// What the player may be told of a war between two computer lords.
struct RivalWarOutcome {
  int code = 0;          // the result code (0 when the attacker never reached the city)
  int city = 0;          // the city fought over
  bool cityTaken = false;
  int newCapital = 0;    // the loser's new capital when his capital fell
  int fallenLord = 0;    // the lord who lost his last city and left the game
  std::vector<PrisonerFate> prisoners;
};

// After the battle: the prisoners treated and a lord with no city left removed from the game.
// The war's fields stay for the caller to read until it clears them.
RivalWarOutcome SengoShoriEE();

// The whole war of KouKun on ShuKun's city SelTo, start to end, the war's fields cleared.
RivalWarOutcome RivalWar();

}  // namespace velmora
