// A computer lord's reckoning of strength before a war: his own, his neighbours', and from them
// the city he attacks.
#pragma once

namespace velmora {

// S, the strength NowKun can put in the field: the units he can field and pay for, times his
// training, times a boldness of 10..(9 + his type's range) tenths drawn now.
int JikokuSenryoku();
// How the strongest reachable neighbour of NowKun (other than the owner of his target, and his
// allies) measures against S: 1 when at most 1.1 x S, 2 up to 1.4 x S, 3 beyond. 0 when S <= 0.
int RinHeiryoku(int S);
// The city NowKun attacks with strength S: his target when he clearly outweighs it (the
// stronger his neighbours, the wider the margin he wants), otherwise the weakest city in his
// reach unless even that is too strong; 0 for no war.
int SensouAite(int S);

}  // namespace velmora
