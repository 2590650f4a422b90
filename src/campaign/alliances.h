// Alliances: made for twelve months, ended, and negotiated.
#pragma once

namespace velmora {

// The outcomes of a negotiation, as the screens show them.
inline constexpr int kAllianceAccepted = 25;
inline constexpr int kAllianceRefused = 30;

// Makes the alliance of the two lords, both directions, for 12 months.
void Teiketsu(int kun1, int kun2);
// Ends it, both directions.
void Kaishou(int kun1, int kun2);
// NowKun asks SelKun: kAllianceAccepted or kAllianceRefused. Nothing is paid here.
int DoumeiKoushou();

}  // namespace velmora
