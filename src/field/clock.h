// The field battle's clock: slots of half a time of day, the defender acting in the first of
// each pair and the attacker in the second, three days and a night to a turn of the dial.
#pragma once

namespace velmora {

// The end of a slot of the side that has just acted (KoudouKun).
void KoushuKoutai();
// Jikoku from YasenPhase.
void JikanWaridashi();
// Nightfall (1) or dawn (0).
void AsaYoruHensuu(int yoru);

}  // namespace velmora
