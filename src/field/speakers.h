// Who speaks in the field battle's set speeches, and which words the loser and the winner of a
// war say.
#pragma once

namespace velmora {

// The speaker of the set speech of YasenPhase: the general of army slot 1 of the side, which
// becomes HanashiteKun; for the day slots also the acting side (KoudouKun, AiteKun).
void SerifuHensuu();
// The loser's and the winner's speech mode for SenKekka; 0 = no line.
int MakeSerifu();
int KachiSerifu();

}  // namespace velmora
