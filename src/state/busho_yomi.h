// Readings (hiragana, UTF-8) of the 203 generals' names, indexed by general number; entry 0 is
// the empty text. Two names may share a reading, and 201..203 repeat the readings of the persons
// they are second entries of.
#pragma once

namespace velmora {

extern const char* const kBushoYomi[204];

}  // namespace velmora
