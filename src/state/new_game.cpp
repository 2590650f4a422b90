/*
 * Runs the new-game set-up steps in order, stopping at the first one that reports an error.
 */
#include "state/new_game.h"

#include "state/scenario_load.h"

namespace velmora {

bool SetUpNewGame(std::string& error) {
  ShokiHensuu();
  ShokiKunshu();
  if (!ShokiToshi(error)) return false;
  ShokiZahyou();
  if (!LoadShokiData(error)) return false;
  ShokiBusho();
  Rinsetsukoku();
  return true;
}

}  // namespace velmora
