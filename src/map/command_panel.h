// The command side of the map's panel: the six main commands, the policy switches, the troop
// dials, the answer buttons of a dialogue and the command message box.
#pragma once

namespace velmora {

// The six main command pictures, into the background.
void PutCom();
// The four policy icons of lord Kun1, and the four troop digits.
void PutNCom(int Kun1);
void PutGCom(int Kun1);
// The answer button n at its command rectangle, in the work buffer.
void PutWCom(int n);
// The frame of the command message box over the main commands.
void ComMSWinbyouga();

// Crosses out the unavailable main commands, or greys the whole panel when it is closed.
void ComFuka();
// The 64 x 64 command picture n dimmed and crossed out in the work buffer.
void CrossOutCommand(int n);

}  // namespace velmora
