// The scene presenter: draws what the screen now running shows, by its record.
#pragma once

namespace velmora {

// Draws the scene of GameMode; a mode without a scene draws nothing.
void Enshutsu();
// After a war result: the result's map in one scene, or in two.
void NextGamen();

}  // namespace velmora
