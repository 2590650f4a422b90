// The orders an army carries out, the ground it stands on, and whether it may keep its order.
#pragma once

namespace velmora {

// KoudouKun carries out Meirei(KoudouKun) against AiteKun. Damage is only stored in Higai of
// the side that will suffer it; KougekiShori applies it.
void MeireiJikkou();
// 1 when `side` may not keep its previous order ZenMeirei, else 0.
int SakusenFuka(int side);
// True when the acting army stands on burning ground this slot.
bool MorimoeCheck();
// The burning army loses a tenth of its troops (applied at once).
void ShousiShori();

}  // namespace velmora
