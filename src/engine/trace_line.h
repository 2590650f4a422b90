// Lines of the run's trace that say what the game decided (a computer lord's turn, a war begun),
// so a scripted run or a soak can be checked against the rules without looking at the screen.
#pragma once

#include <functional>

#include "platform/json.h"

namespace velmora {

// Writes one trace line of event `ev`, its fields added by `fields`; nothing when the run keeps
// no trace.
void TraceLine(const char* ev, const std::function<void(plat::JsonWriter&)>& fields);

}  // namespace velmora
