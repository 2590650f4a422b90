// The city's information window, opened from the map.
#pragma once

namespace velmora {

// A click on the map in the command phase: the details of the city under the mouse (SelToshi),
// its owner's generals and figures. A foreign city not yet known this turn costs 100 gold.
void ToshiJouhou();

}  // namespace velmora
