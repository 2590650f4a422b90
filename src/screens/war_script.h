// A test run's script may decide the player's next battle: the code it names is taken as that
// battle's result the moment the battle begins, so a run can reach any end of a war without
// playing it out.
#pragma once

#include <string_view>

namespace velmora {

// The code for the next battle of the player's war (0 = fought as usual).
void SetScriptedWarResult(int code);
// The code waiting for the battle now beginning, once: 0 when the script named none.
int TakeScriptedWarResult();
// The end of the player's battle in the trace, where a run's checks read it: the sides, the city,
// the day and the result, and which battle it was ("field" or "siege").
void TraceBattleEnd(std::string_view battle);

}  // namespace velmora
