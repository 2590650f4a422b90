/*
 * Holds one scripted battle result between a test script setting it and the battle taking it, and
 * writes the end of each of the player's battles to the trace.
 */
#include "screens/war_script.h"

#include "engine/trace_line.h"
#include "state/form1.h"

namespace velmora {
namespace {

int scriptedResult = 0;

}  // namespace

void SetScriptedWarResult(int code) { scriptedResult = code; }

int TakeScriptedWarResult() {
  const int code = scriptedResult;
  // Cleared on taking, so a code applies to one battle only.
  scriptedResult = 0;
  return code;
}

void TraceBattleEnd(std::string_view battle) {
  TraceLine("war", [battle](plat::JsonWriter& w) {
    // The kind is told from whether the player, MyKun, is the attacker.
    w.Field("kind", std::string_view(F.KouKun == F.MyKun ? "the player attacks"
                                                         : "against the player"))
        .Field("attacker", int(F.KouKun))
        .Field("defender", int(F.ShuKun))
        .Field("city", int(F.SelTo))
        .Field("day", int(F.SenNichi))
        .Field("result", int(F.SenKekka))
        .Field(battle, true);
  });
}

}  // namespace velmora
