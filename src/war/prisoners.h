// Prisoners of a war: who is captured, and how a computer lord treats the soldiers and generals
// he holds. Each decision is carried out here; the screens announce it.
#pragma once

#include <vector>

#include "state/form1.h"

namespace velmora {

// General bu joins the prisoners of `captor`; false, and nothing changes, when the list is full
// (the caller then leaves him where he was).
bool TakePrisoner(int captor, int bu);
// Whether general Bu1 of the beaten side is captured, by the war's result code.
bool HokakuSeihi(int Bu1);
// The captures of a war between two computer lords: after a field battle from the loser's army
// slots 1..8; after a siege the defender lost, his city lord and then his whole roster.
void HokakuEE();
// Closes the gaps the captures left in the loser's roster.
void DeleteHoryo();
// The generals Kun1 holds prisoner grow more discontented, the more so when Kun1's lord is more
// virtuous than Kun2's.
void HoryoFumanUP(int Kun1, int Kun2);

// The decisions (the window command numbers): on captured soldiers 26 take them in, 27 let them
// go to the other side, 28 send them home; on a captured general 23 employ, 24 release,
// 25 behead, 26 rescued (his captor was destroyed).
u8 HoryoHeiAlgo();
u8 HoryoBushoAlgo();
// Carry out one decision for HoryoKun against HoryoAiteKun. Each returns the mode of its
// result (38..40 for soldiers, 41..44 for a general, 49 for a refused employment), or 0 when
// the decision could not be carried out (not enough gold, nobody to let the soldiers go to).
int HoryoHeiShoguu(int PC);
int HoryoBushoShoguu(int intShoriFlg);

// One decision a computer lord took on a captured general, as the player is told of it.
struct PrisonerFate {
  int general = 0;
  int captor = 0;
  int mode = 0;  // 41 employed, 42 released, 43 beheaded, 44 rescued
};

// The prisoners of a war between two computer lords, the winner's first: the captured soldiers
// each may keep, then his generals. Both rosters are sorted afterwards.
std::vector<PrisonerFate> HoryoShoriChuuEE();

}  // namespace velmora
