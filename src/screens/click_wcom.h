// The answer buttons of the dialogues, by the screen that asked.
#pragma once

namespace velmora {

void ClickWCom();

}  // namespace velmora
