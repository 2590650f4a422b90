// The scene presenter: draws what the current GameMode shows.
#pragma once

namespace velmora {

void ShowScene();
// After a war result: scene 496 once, or scenes 498 and 499.
void NextGamen();

}  // namespace velmora
