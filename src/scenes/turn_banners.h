// The strategy clock's banners in the middle of the map: the new month, the player's turn, and
// a rival lord at work.
#pragma once

namespace velmora {

// The month just begun, its number flickering among sparks for 16 frames.
void MonthBanner();
// The player's lord's name and "戦略開始!" among sparks for 17 frames.
void PlayerTurnBanner();
// "戦略中" and the acting lord's name, left standing while he acts.
void RivalTurnWindow();
// The map without the turn window, kept as the place a news window is taken away to: the turn
// windows of the month's lords have all been drawn over the same place, so what was kept under
// the last one may hold the one before it.
void ClearTurnWindow();

}  // namespace velmora
