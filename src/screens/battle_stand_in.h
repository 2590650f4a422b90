// Until the player's sieges are fought on their own screen, they are decided here in whole days,
// as two computer lords' wars are, shown only as "交戦中". This file is the one place that does
// it; the siege takes its place.
#pragma once

namespace velmora {

// Shows "交戦中" and starts the siege clock.
void StartBattleStandIn();
// The siege clock's tick: the war fought to its result, then its aftermath.
void BattleStandInTick();

}  // namespace velmora
