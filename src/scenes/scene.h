// The scene presenter: draws what the current GameMode shows.
#pragma once

namespace velmora {

// Draws the scene of GameMode; a mode without a scene draws nothing.
void Enshutsu();
// After a war result: the result's map in one scene, or in two.
void NextGamen();

// The scenes, by the screens whose records name them.
void TitleScene();
void ChooseLordScene();   // the prompt to choose a lord
void ConfirmLordScene();  // the question that confirms him
void StartScene();        // "では始めます"

}  // namespace velmora
