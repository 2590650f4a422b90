// A lord's fame (名声), 0..100: won and lost in wars and duties; it makes talent easier to find.
#pragma once

namespace velmora {

// Adds delta to the fame of lord kun, kept within 0..100.
void AddMeisei(int kun, int delta);
// Fame after a war with result code `result`: for a victory the winner gains 5 and the loser
// loses 5; any other result changes nothing. True when the result counted as a victory.
bool MeiseiZougen(int result, int winner, int loser);
// A lord summoned by a call to arms (KunGekibun 1) who ends his turn without answering it loses
// 20 fame and the summons lapses. True when it applied.
bool GekibunMushi(int kun);

}  // namespace velmora
