// The generals' proposals (進言): at the start of a lord's turn up to three of his generals each
// bring one of the proposals their scenario slots allow, and the lord adopts or rejects it.
//
// The acting lord is NowKun, the proposer SingenBu. A proposal's check (phase 0) chooses its
// subjects and leaves them in SelKun, SelKun2, SelBu, SelTo and SelTo2 for its effect, its speech
// and its small map; phase 1 carries it out. Nothing here draws, waits or plays a sound: the
// screens show what these rules did.
#pragma once

#include <vector>

namespace velmora {

inline constexpr int kSingenKinds = 43;

// What phase 1 of a proposal did, for the scenes that show it.
// A general who is to join a list that is full stays where he was: the proposal then comes to
// nothing, and `succeeded` says so.
struct SingenKekka {
  bool succeeded = true;        // 6 (assassination): false when the victim survived; 1, 9, 19,
                                // 33, 38..41: false when the general could not be moved
  std::vector<int> freed;       // 43: the generals who went free together, in list order
  int toshi = 0;                // 43: the city they went free in
  bool endsProposals = false;   // 43: no further proposal is heard this turn
};

// The proposal the proposer at SingenNo of NowKun brings (SingenBu is set to him), 0 for none:
// a slot drawn of his twenty, possible now (its subjects chosen), affordable, and for a computer
// lord adopted (a rejection raises the proposer's discontent). A proposal of general 89 to the
// player may be marked (SakasaFlg). The proposal that came is also left in SingenNow.
int SingenCheck();

// Phase 0 of proposal p: the subjects of the last one cleared, then Kahi 0 when it is not
// possible now, otherwise Kahi 1 and its subjects chosen (see below). Phase 1: its effect on
// those subjects, then the lords concerned recounted. Neither pays its cost.
//
// The subjects, for the speech and the small map:
//   1, 6, 19, 33, 39, 41   SelKun the lord, SelBu his general
//   2, 24..27, 35          SelTo the city, SelKun its owner (0 for a city nobody holds)
//   3                      SelKun and SelKun2 the allies
//   4, 5, 17, 30, 31, 43   SelKun the lord
//   22                     SelKun the traitor, also left in Gyakuzoku
//   7, 8, 23, 37           SelTo the acting lord's city
//   9, 38, 40              SelTo the city, SelBu the free general
//   10, 42                 SelBu the general
//   18                     SelKun the lord set on his target SelTo, whose owner is SelKun2
//   the others             none
SingenKekka SingenJikkou(int p, int phase);

// 1 when the computer lord NowKun adopts proposal p, by his gold and cities and the month.
int SingenSaiyou(int p);

// The cost of proposal p taken from a computer lord NowKun's gold. The player's is counted down
// on screen instead.
void SingenHiShiharai(int p);

// General 89's proposal to the player is marked, one time in two.
void SakasaCheck();

// General 89 leaves the player's list for good: the last general takes his place.
void OuruiJoseki();

}  // namespace velmora
