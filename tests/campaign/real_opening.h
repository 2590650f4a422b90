// The real opening of a new game, played as lord 1, for the tests that want the real map, lords
// and tables rather than a hand-made corner of them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "campaign/month.h"
#include "state/derived.h"
#include "state/form1.h"
#include "state/launch.h"
#include "state/new_game.h"

namespace velmora {

inline void StartRealGame(std::uint64_t seed) {
  F = Form1{};
  Launch().folder = std::string(VELMORA_GAME_DIR) + "/";
  Launch().seed = seed;
  std::string error;
  ASSERT_TRUE(SetUpNewGame(error)) << error;
  Launch().seed.reset();
  RecountAfterNewGame();
  F.MyKun = 1;
  ChangeTurn();
}

}  // namespace velmora
