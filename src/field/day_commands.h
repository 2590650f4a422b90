// The player's day commands in the field: which of them he may choose now.
#pragma once

namespace velmora {

// YComFlg for the day commands: continue (2) is unavailable at night and when the player's
// previous order cannot be kept.
void YComFuka();

}  // namespace velmora
