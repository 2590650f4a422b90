// What the player's switches and dials on the side panel do to his lord: the level of a
// domestic policy, and troops moved between the attack and the defence troops.
#pragma once

namespace velmora {

// The next level of policy 1..4 of lord kun: off, high, low, off again. A level the switches
// never set (2) stays as it is. The monthly cost is recounted.
void NextPolicyLevel(int kun, int policy);
// Troops moved by dial button 11..14 (11 and 12 into the attack troops, 13 and 14 into the
// defence troops, by ten thousand or one thousand), then the pools recounted. True when any
// troops moved.
bool MoveTroops(int kun, int button);

}  // namespace velmora
