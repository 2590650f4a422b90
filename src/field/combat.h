// Combat: what an attack or a volley kills, losses applied soldier by soldier, and the unit
// states of the three leading units.
#pragma once

namespace velmora {

// The battle screen's KougekiShori runs these in turn (MeireiJikkou, MeireiHirouTsuika,
// HeisiShometsu) and redraws between them.
//
// The soldiers the acting side's attack kills (KoudouKun against AiteKun).
int YasenAttack();
// The factors of a blow, in tenths: the striker's morale meter, and the formation of the side
// struck (the tighter it holds, the less the blow tells). By day and by night alike.
int MoraleFactor(int shikiMeter);
int FormationFactor(int jin);
// The soldiers the acting side's volley kills.
int YumiAttack();
// The fatigue of the acting side's order (all but rest).
void MeireiHirouTsuika();
// Applies Higai(HigaiKun), struck by UchiteKun.
void HeisiShometsu();
// The fate of one soldier of HigaiKun just lost: in the field he may go over to UchiteKun, be
// wounded or killed; at the walls he is wounded or killed, even chances.
void SishaFuriwake2();
// KonranSuu and TosshutsuSuu of `lord`.
void SJoutaiCheck(int lord);

// What the screen does while a loss is applied: the front line on screen is used up (redraw the
// side's field), and the next front moves up (pause and slide). Either may be null, as in tests
// and in the rules' own runs.
struct LossView {
  void (*frontUsedUp)(int lord) = nullptr;
  void (*nextFront)(int lord) = nullptr;
};
void SetLossView(const LossView& view);
// The hooks last given (both null when none were).
const LossView& CurrentLossView();

}  // namespace velmora
