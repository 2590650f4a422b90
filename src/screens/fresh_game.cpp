/*
 * Prepares a new game by running its setup steps in a fixed order, and stops before any other step
 * if the first one fails.
 */
#include "screens/fresh_game.h"

#include "battle/battle_screen.h"
#include "campaign/month.h"
#include "field/field_setup.h"
#include "screens/command_buttons.h"
#include "state/derived.h"
#include "state/new_game.h"

namespace velmora {

bool PrepareFreshGame(std::string& error) {
  if (!SetUpNewGame(error)) return false;
  ShokiCommandButtons();
  WarZahyou();
  RecountAfterNewGame();
  ChangeTurn();
  WarHensuu();
  return true;
}

}  // namespace velmora
