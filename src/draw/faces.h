// The faces of the generals: 96 x 112 pictures in pic/, drawn whole, framed or as a detail.
#pragma once

#include "platform/surface.h"

namespace velmora {

// The face of Bu1 at cell (CX, CY) of Display(DNo): style 1 framed in black, style 0 with a
// graded frame, style 2 the 64 x 64 detail around the eyes.
void KaoByouga(int CX, int CY, int Bu1, int DNo, int Style);
// The face of Bu1 for the message window, with its graded frame.
void DrawFacePlus(plat::Surface& Target, int PX, int PY, int Bu1);

// Which picture file shows general Bu1 now (the alternative faces of a few generals).
int FacePictureNumber(int Bu1);
// The per-general shift of the style-2 detail, so the eyes sit in its middle.
void FaceDetailOffset(int Bu1, int& dx, int& dy);

}  // namespace velmora
