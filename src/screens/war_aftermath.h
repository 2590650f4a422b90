// What follows a war the player fought, once its result (SenKekka) is decided: the armies home,
// the city changing hands, the result on the map, the prisoners, a fallen lord, and then the
// campaign again, or the ending.
#pragma once

namespace velmora {

// The aftermath of the player's war, in its order.
void SengoShori();

}  // namespace velmora
