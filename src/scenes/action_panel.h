// The action panel at work: while an alliance is negotiated or a scheme carried out, the panel
// of layout P ticks through its frames before the outcome is known.
#pragma once

namespace velmora {

// Seven frames 480 ms apart, each with the knock of effect 15, then a pause of 500 ms. A frame
// lights one more of seven pips above the picture, so the player sees the work
// go on and how much of it is left.
void ActionPanelFrames();

}  // namespace velmora
