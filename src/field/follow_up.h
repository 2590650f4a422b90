// The follow-up effects of an order and units rushing ahead. Each check sets Kahi (nonzero:
// something to show); when it found something it also sets the message (GameMode), the speaker
// (HanashiteKun, SelBu) and BubunCode, the partial redraw the event needs (0 for none).
#pragma once

namespace velmora {

// The step machine marks a follow-up as shown with this value in Kahi: the next call of
// TsuikaCheck only clears the mark.
inline constexpr int kFollowUpShown = 99;

void TsuikaCheck();
void DeruCheck();

}  // namespace velmora
