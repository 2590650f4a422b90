// Alliances: made for twelve months, ended, and negotiated.
#pragma once

#include <vector>

#include "state/modes.h"

namespace velmora {

// Makes the alliance of the two lords, both directions, for 12 months.
void Teiketsu(int kun1, int kun2);
// An alliance bought with a gift: made as Teiketsu makes it, and the proposer pays the partner
// `gift` gold. The gift changes hands only with the alliance, so a refusal costs nothing.
void DoumeiSeiritsu(int proposer, int partner, int gift);
// Ends it, both directions.
void Kaishou(int kun1, int kun2);
// NowKun asks SelKun: kModeAllianceAccepted or kModeAllianceRefused. Nothing is paid here.
int DoumeiKoushou();
// The lord the computer lord NowKun approaches, 0 for none. Lords near his cities and the
// neighbours of his target are weighted by how often they qualify; the lord he means to attack,
// his allies and those who mean to attack him never qualify. Kingaku is set to the gift for the
// one drawn, 300 for each of his cities; a gift beyond NowKun's spare gold gives 0.
int DoumeiTaishou();
// The first list of that choice, the lords near L's land: each city's owner, when he qualifies,
// once for every city of L within reach (10) of his capital. A lord appears as often as he
// qualifies, which weighs an even draw over the list.
std::vector<int> DoumeiKouhoKinrin(int L);

}  // namespace velmora
