// Stand-ins until the field battle lands; deleted at merge.
#include "field/battle_end.h"
#include "field/combat.h"
#include "siege/field_links.h"
#include "state/conventions.h"
#include "state/form1.h"

namespace velmora {
namespace {
LossView gView;
bool PlayerAttacks() { return F.KouKun == F.MyKun; }
}  // namespace

void SetLossView(const LossView& view) { gView = view; }
const LossView& CurrentLossView() { return gView; }

// A draw of 1 adds a wounded soldier to HigaiKun's tally, a draw of 2 a dead one.
void SishaFuriwake2() {
  if (Rng().Between1And(2) == 1) ++F.FushouKei[F.HigaiKun];
  else ++F.SishaKei[F.HigaiKun];
}

// Soldiers leave one at a time until the damage or the army runs out; any damage left over is
// dropped.
void HeisiShometsu() {
  const int v = F.HigaiKun;
  while (F.Higai[v] > 0 && F.ShutsuHei[v] > 0) {
    --F.ShutsuHei[v];
    --F.Higai[v];
    SishaFuriwake2();
  }
  F.Higai[v] = 0;
}

// With SenKeitai 2 and the defenders gone, the result is 32 when the player attacks and 2
// otherwise; 0 while both sides stand.
int ZenmetsuCheck() {
  const int kou = F.KouKun, shu = F.ShuKun, kind = F.SenKeitai;
  if (F.ShutsuHei[shu] == 0 || F.ToshiJouheki[F.SelTo] == 0)
    return PlayerAttacks() ? kind + 30 : kind;
  if (F.ShutsuHei[kou] == 0) return PlayerAttacks() ? kind + 20 : kind + 10;
  return 0;
}

int Jikangire() {
  if (F.SenKeitai == 2) return PlayerAttacks() ? 72 : 62;
  return PlayerAttacks() ? 71 : 61;
}

}  // namespace velmora
