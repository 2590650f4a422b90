// Until the player's battles are fought on their own screens, his wars are decided here in whole
// days, as two computer lords' are, shown only as "交戦中". This file is the one place that does
// it; the field battle and the siege take its place.
#pragma once

namespace velmora {

// Shows "交戦中" and starts the field-battle clock (a field battle) or the siege clock.
void StartBattleStandIn();
// The clock's tick: the war fought to its result, then its aftermath.
void BattleStandInTick(int timer);
// A test run's script decides the next war on the attacker's arrival with this result code
// (0 = fought as usual).
void SetScriptedWarResult(int code);

}  // namespace velmora
