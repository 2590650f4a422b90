// A general's words on the speech window: the line for (GameMode, his speech style) written
// beside his face.
#pragma once

namespace velmora {

// Chooses the lines of SelBu for GameMode and writes them on ChipT.
void BushoSerifu();

}  // namespace velmora
