// Where a script's click-com and click-city land: the centre of a command rectangle as it stands,
// or of a city's marker. False when there is no such target on the screen now.
#pragma once

namespace velmora {

bool CommandCentre(int command, int& x, int& y);
bool CityCentre(int city, int& x, int& y);

}  // namespace velmora
