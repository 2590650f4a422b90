// The captures of a field battle the player fought: the beaten side's generals in army slots
// 1..8 are taken into the winner's prisoners, all at once or one at a time so the battle screen
// can show each capture's line.
#pragma once

namespace velmora {

// Every general HokakuSeihi allows from the loser's slots SingenJun + 1 .. 8, in order, taken
// into ShouriKun's prisoners and his slot emptied. True when anyone was taken; SingenJun ends
// at 9.
bool HokakuIkkatsu();
// The same search, stopping at the first general taken: he is stored last in ShouriKun's
// prisoners, his slot emptied, and SingenJun names the slot, so the next call searches on from
// the slot after it. False (SingenJun 9) when nobody more is taken.
bool HokakuBara();

}  // namespace velmora
