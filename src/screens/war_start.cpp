#include "screens/war_start.h"

#include "engine/machine.h"
#include "engine/trace_line.h"
#include "state/form1.h"
#include "state/modes.h"
#include "state/war_fields.h"

namespace velmora {
namespace {

// The war on the player is not built yet. It is recorded in the trace and nothing of it is
// fought: no troops, gold, generals or cities change and no scene pretends
// a battle. The campaign then goes on as it does after a war.
void WarNotFought(const char* kind) {
  TraceLine("war", [kind](plat::JsonWriter& w) {
    w.Field("kind", std::string_view(kind))
        .Field("attacker", int(F.KouKun))
        .Field("defender", int(F.ShuKun))
        .Field("city", int(F.SelTo));
  });
  ClearWarHensuu();
  F.GameMode = kModeComputerTurns;
  F.WindowState = kWindowComputerTurns;
  F.SenryakuCount = 0;
  SetInterval(SenryakuTimer, 1);
}

}  // namespace

void SentouShoriEM() { WarNotFought("against the player"); }

}  // namespace velmora
