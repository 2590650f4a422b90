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

// Which of the six main commands the player may give now.
void ComFukaCheck();
// Closes the whole panel: no command until it is opened again.
void AllFuka();
// Crosses out the unavailable main commands, or greys the whole panel when it is closed.
void ComFuka();

}  // namespace velmora
