#include "screens/war_aftermath.h"

#include "engine/machine.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"

namespace velmora {

void SengoShori() {
  // Until the aftermath is built the war's fields are cleared and the month goes on.
  ClearWarHensuu();
  F.GameMode = kModeComputerTurns;
  F.WindowState = kWindowComputerTurns;
  F.SenryakuCount = 0;
  SetInterval(SenryakuTimer, 1);
}

}  // namespace velmora
