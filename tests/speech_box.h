// Where a colour stands on the speech window's picture, for the tests of its words.
#pragma once

#include <algorithm>

#include "battle/speech_window.h"
#include "draw/ui.h"
#include "platform/surface.h"

// The columns and rows where a colour stands on ChipT (within `in`), as a box; empty when it
// stands nowhere.
struct Box {
  int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
  bool empty() const { return x2 < 0; }
};
inline constexpr Box kWholeWindow{0, 0, velmora::kSpeechW - 1, velmora::kSpeechH - 1};
inline Box Where(plat::Pixel colour, Box in = kWholeWindow) {
  Box b;
  const plat::Surface& t = velmora::U.ChipT;
  for (int y = in.y1; y <= in.y2; ++y)
    for (int x = in.x1; x <= in.x2; ++x)
      if (t.at(x, y) == colour)
        b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
  return b;
}
