// The scene presenter: draws what the current GameMode shows.
#pragma once

namespace velmora {

// Draws the scene of GameMode; a mode without a scene draws nothing.
void Enshutsu();
// After a war result: scene 496 once, or scenes 498 and 499.
void NextGamen();

// The scenes, by the screens they belong to.
void TitleScene();
void ChooseLordScene();   // 2
void ConfirmLordScene();  // 3
void StartScene();        // 4

}  // namespace velmora
