// Moving a lord's capital.
#pragma once

namespace velmora {

// NowKun moves his capital to SelTo: control falls by a fifth, the distances are recounted from
// the new capital, and a computer lord pays the 1000 gold the player paid beforehand.
void SentoShori(int phase);

}  // namespace velmora
