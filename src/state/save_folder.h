// Where the player's own files live: the three saves ("dat2\Data0.dat" ..) and the message
// speeds ("dat\MS.dat"). Beside the game when its folder can be written; otherwise (installed
// under /usr, or on a read-only medium) in the user's data folder, $XDG_DATA_HOME/velmora or
// ~/.local/share/velmora, under the same names. The choice is made once for a game folder, so
// one run never reads a save from one place and writes it to the other.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// A player's file given as the old game named it ("dat2\Data0.dat"); its folder exists.
std::string PlayerFilePath(std::string_view relative);

}  // namespace velmora
