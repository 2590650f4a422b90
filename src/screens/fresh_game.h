// A new game made ready, at the program's start and after a finished game.
#pragma once

#include <string>

namespace velmora {

// The scenario read afresh, the buttons back in their places, every lord recounted, the
// first month's order drawn and the war's fixed tables set. False, with a message naming the file, when the scenario cannot
// be read.
bool PrepareFreshGame(std::string& error);

}  // namespace velmora
