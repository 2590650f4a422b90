// Moving a lord's capital.
#pragma once

namespace velmora {

// Phase 1: NowKun moves his capital to SelTo: control falls by a fifth, the distances are
// recounted from the new capital, and a computer lord pays the 1000 gold the player paid
// beforehand.
// Phase 0: the computer lord NowKun's choice, left in SelTo (0 for staying). With 2000 gold and
// no fixed target he moves to his larger city when he has two, to the middle of his land when he
// has 3..15, and towards the player's capital when he holds 16 or more.
void SentoShori(int phase);

}  // namespace velmora
