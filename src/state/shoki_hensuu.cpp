#include "shell/conventions.h"
#include "shell/machine.h"
#include "state/form1.h"
#include "state/new_game.h"

namespace velmora {

void ShokiHensuu() {
  Rng().Seed(NextGameSeed());
  F.SaveSlot = 3;
  F.WindowState = 6000;
  F.GameMode = 1;
}

}  // namespace velmora
