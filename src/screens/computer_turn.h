// A computer lord's turn, as the player watches it on the map.
#pragma once

namespace velmora {

// The rest of NowKun's turn: his generals' proposals from SingenNo on, then his decisions, then
// the month's payment for his policies. A proposal the player must read leaves the turn in the
// middle; the click that closes it enters here again.
void Senryakuchuu();

}  // namespace velmora
