// The sortie window, where a side names the generals and troops of its army.
#pragma once

namespace velmora {

// Redraws the parts whose argument is 1: the top candidate's face, the candidate rows, troops
// and arrows, the names in the slot buttons with the chosen one marked.
void ResetSWindow(int Kao, int GaiBu, int HeiYumi, int BuYaku);

}  // namespace velmora
