// The siege screen as it opens.
#pragma once

namespace velmora {

// Scene 498 for a siege (SenKeitai 1 or 3): the castle and both panels built into the three
// buffers, ready to be revealed by scene 499.
void SiegeBuiltScene();

}  // namespace velmora
