// A computer lord's domestic policies and the split of his troops, decided each turn by his type.
#pragma once

namespace velmora {

// The four policies of NowKun: a pattern drawn for his type, raised to the high level where a
// figure is low and he is rich enough (1500 gold a city), dropped where it is full. When the
// month's cost would leave him 100 gold or less beyond his soldiers' pay, all four are dropped.
void TakokuNaisei();
// NowKun's troops between the garrison and the field army: his type's share of the whole in
// thousands, at least a thousand a city while he has more, and at most one or two thousand a city.
void TakokuHei();
// KunKane - (KunNaiseiHi + KunSouHeiK x 100): what a computer lord may spend this turn.
long long SpareGold(int kun);

}  // namespace velmora
