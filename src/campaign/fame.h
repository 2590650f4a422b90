// A lord's fame (名声), 0..100: won and lost in wars and duties; it makes talent easier to find.
#pragma once

namespace velmora {

// Adds delta to the fame of lord kun, kept within 0..100.
void AddMeisei(int kun, int delta);
// Fame after a war with result code `result`: for a victory the winner gains 5 and the loser
// loses 5; any other result changes nothing. True when the result counted as a victory.
bool MeiseiZougen(int result, int winner, int loser);
// A lord who ignores a call to arms loses 20.
void GekibunMushi(int kun);

}  // namespace velmora
