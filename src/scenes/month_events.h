// The month's personnel news as the player sees it: a general leaving his lord or dying in
// protest, and a son coming of age.
#pragma once

#include "campaign/generals_life.h"

namespace velmora {

// Shows one event of the month and holds it: a rival's general on the black plate, the
// player's own with his face and his last words, a son with his first.
void ShowPersonnelEvent(const PersonnelEvent& event);

}  // namespace velmora
