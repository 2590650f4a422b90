// The commanders' battle decisions. When the computer acts, or when the player asks for a new
// tactic, the acting army's 大将 picks its order through a chain of small procedures whose order
// of trial and most of whose answers come from the scenario's tables, keyed by his tactic type
// (BuSenpou). A = the deciding side (KoudouKun), B = the other (AiteKun); each procedure answers
// an order code, or 0 when its conditions fail.
#pragma once

namespace velmora {

// The order the acting side's 大将 picks (99 = retreat, 0 = the army does nothing this turn).
int KougekiAlgo();
// An urgent order that comes before the tactic type's own (burning ground, a next-time order,
// an enemy drawing back), or 0.
int YuusenAlgo();

// The eight procedures KougekiHyou names (1..8):
// Retreat from a hopeless war (99); only the computer side fighting the player ever does.
int TaikyakuAlgo();
// Rally low morale (鼓舞).
int KobuAlgo();
// Calm confused units (混乱回復).
int ChinseiAlgo();
// Leave the ground the enemy's terrain plan needs, or seek the 大将's favourite ground.
int TaiouAlgo();
// Repair a broken formation.
int JinnaoshiAlgo();
// Rest a tired army.
int KyuusokuAlgo();
// Hold back units that rushed ahead (突出中止).
int NadameAlgo();
// The tactic type's answer to the situation on the field.
int StandardAlgo();

// The chosen order adjusted to the situation: no drawing back when encircled, no next-time
// order just before night, calm first when confused.
int kariSakuKahi(int order);
// True when the computer side (TekiKun) keeps its previous order, false when it decides anew.
bool SeikanAlgo();

}  // namespace velmora
