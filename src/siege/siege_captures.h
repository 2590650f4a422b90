// The captures after a city falls: the castle lord, the fallen lord's roster and his army's
// slots, all at once for the player or one by one for a computer lord.
#pragma once

#include <string_view>

namespace velmora {

// Every general captured, into the winner's prisoners; true when anyone was taken.
bool KoujouHokakuIkkatsu();
// The next general captured of the group Moji ("joushu" the castle lord, "naisei" the roster
// from SingenJun on, "kikan" the army slots from SingenJun on); true when one was taken.
bool KoujouHokakuBara(std::string_view Moji);

}  // namespace velmora
