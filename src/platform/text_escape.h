// Showing text from a file or a script in a message: control bytes and NULs would hide or garble
// what the player must see, so they are written out as escapes.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// The text with every byte below 0x20 and DEL written as \t, \r, \n, \0 or \xNN, and a backslash
// doubled; everything else, UTF-8 included, is kept as it is.
std::string EscapeControls(std::string_view text);

}  // namespace plat
