// Losses applied soldier by soldier: each lost soldier is drawn killed, wounded or gone over to
// the enemy, and the troop figures on the field stand for a front of soldiers that moves up when
// it is used up.
#include "field/combat.h"
#include "state/conventions.h"
#include "state/form1.h"
#include "state/war_fields.h"
#include "war/player_army.h"

namespace velmora {
namespace {

LossView gView;

// The chart counts casualties by side: 0 the attacker, 1 the defender.
int ChartSide(int lord) { return lord == F.ShuKun ? 1 : 0; }

}  // namespace

// The fate of one lost soldier of HigaiKun. In the field one in five goes over to the striker and
// one in five is wounded; at the walls no one can go over.
void SishaFuriwake2() {
  const int v = F.HigaiKun;
  if (IsFieldBattle()) {
    switch (Rng().Between1And(5)) {
      case 1: ++F.HoryoHei[F.UchiteKun]; break;
      case 2: ++F.FushouKei[v]; break;
      default: ++F.SishaKei[v]; break;
    }
  } else {
    if (Rng().Between1And(2) == 1) ++F.FushouKei[v];
    else ++F.SishaKei[v];
  }
  ++F.HigaiKei[v];
  ++F.HigaiNichi[v];
}

void SetLossView(const LossView& view) { gView = view; }

const LossView& CurrentLossView() { return gView; }

void HeisiShometsu() {
  const int v = F.HigaiKun;
  if (v < 1 || v > kKunLast) return;
  const int icons = v == F.ShuKun ? 2 : 1;
  const i32 n = F.Higai[v];
  for (i32 k = 0; k < n; ++k) {
    // A loss larger than the army ends with the army: the rest is dropped.
    if (F.ShutsuHei[v] <= 0) {
      F.Higai[v] = 0;
      return;
    }
    --F.ShutsuHei[v];
    --F.GamenHei[v];
    --F.Higai[v];
    ++F.SishaSuu[ChartSide(v)];
    SishaFuriwake2();
    if (F.GamenHei[v] > 0 && F.ShutsuHei[v] > 0) continue;

    // The front on screen is used up: the figures are laid out afresh from the troops left.
    if (gView.frontUsedUp) gView.frontUsedUp(v);
    F.HyoujiHei[icons] = F.ShutsuHei[v];
    GamenHeiSettei(v);
    if (F.ShutsuHei[v] == 0) {
      F.Higai[v] = 0;
      return;
    }
    if (IsFieldBattle() && gView.nextFront) gView.nextFront(v);
  }
}

}  // namespace velmora
