// The title menu's answers to a click.
#pragma once

namespace velmora {

// The three save slots and the new-game line (buttons 130..133): the line becomes the choice.
void TitleMenuSlot();
// The start button (134): a new game's choice of lord, or the chosen save slot.
void TitleStart();

}  // namespace velmora
