// Decoding of UTF-8 text into code points, forgiving of damaged input: the game's texts come
// from files a player can edit, and a bad byte must show as a replacement mark, not stop a draw.
#pragma once

#include <cstddef>
#include <string_view>

namespace plat {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// Reads the code point that starts at `pos` and moves `pos` past it. A byte that does not begin
// a well-formed sequence (stray continuation, overlong form, surrogate, beyond U+10FFFF,
// truncated) yields U+FFFD and moves on by that one byte only, so the next character survives.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

}  // namespace plat
