#include "screens/fresh_game.h"

#include "campaign/month.h"
#include "screens/command_buttons.h"
#include "state/derived.h"
#include "state/new_game.h"

namespace velmora {

bool PrepareFreshGame(std::string& error) {
  if (!SetUpNewGame(error)) return false;
  ShokiCommandButtons();
  RecountAfterNewGame();
  ChangeTurn();
  return true;
}

}  // namespace velmora
