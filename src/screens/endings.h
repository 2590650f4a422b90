// The questions after the endings, and the way back from them to a fresh title.
#pragma once

namespace velmora {

// A fresh game is prepared, the curtain falls and the title is requested (without the logo).
void ReturnToTitle();

}  // namespace velmora
