#include "field/battle_end.h"

#include "state/form1.h"
#include "state/war_fields.h"

namespace velmora {

namespace {

// The end chains after a plan's annihilation: 300 for a war the defender wins, 400 for one the
// attacker wins (his code is converted before the prisoners).
constexpr int kDefenderWinsChain = 300, kAttackerWinsChain = 400;

}  // namespace

int ZenmetsuCheck() {
  const int kou = F.KouKun, shu = F.ShuKun;
  // Both sides checked, the defender first: when both are beaten in the same check, the
  // defender's defeat is the result.
  if (IsFieldBattle()) {
    if (F.ShutsuHei[shu] <= 0 || F.Shiki[shu] <= 0) return PlayerAttacks() ? 32 : 2;
    if (F.ShutsuHei[kou] <= 0 || F.Shiki[kou] <= 0) return PlayerAttacks() ? 22 : 12;
    return 0;
  }
  // A siege (kinds 1 and 3): the city falls with its garrison or its wall.
  const int kind = F.SenKeitai;
  if (F.ShutsuHei[shu] <= 0 || F.ToshiJouheki[F.SelTo] <= 0)
    return PlayerAttacks() ? kind + 30 : kind;
  if (F.ShutsuHei[kou] <= 0) return PlayerAttacks() ? kind + 20 : kind + 10;
  return 0;
}

int ZenmetsuCheck2() {
  const bool playerActs = F.KoudouKun == F.MyKun;
  int code = 0;
  if (playerActs) code = PlayerAttacks() ? 81 : 82;
  else code = PlayerAttacks() ? 83 : 84;
  F.YasenStep = i16(code == 81 || code == 84 ? kAttackerWinsChain : kDefenderWinsChain);
  return code;
}

int Taikyaku(int kun) {
  if (kun == F.MyKun) return PlayerAttacks() ? 27 : 7;
  return kun == F.KouKun ? 17 : 37;
}

int Jikangire() {
  if (IsFieldBattle()) return PlayerAttacks() ? 72 : 62;
  return PlayerAttacks() ? 71 : 61;
}

}  // namespace velmora
