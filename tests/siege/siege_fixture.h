// A small siege to try the rules on: the player (lord 1) and a rival (lord 2) over city 5, with
// the attacker's commander and wings, the castle lord, and round numbers everywhere.
#pragma once

#include "state/conventions.h"
#include "state/form1.h"

namespace siege_test {

using namespace velmora;

constexpr int kPlayer = 1, kRival = 2;
constexpr int kCity = 5, kCapital = 6;
constexpr int kCommander = 11, kLeftWing = 12, kRightWing = 13;
constexpr int kCastleLord = 29;

inline int Kou() { return F.KouKun; }
inline int Shu() { return F.ShuKun; }

// A siege of `kind` (1 a relief may come, 3 none) on its first day, the player attacking or
// defending. Attacker 20000 men at morale 80 led by ratings 4, 2, 1; the garrison 5000 men at
// morale 60 behind a wall of 300 (its field commander's slot empty), the castle lord an officer
// of rating 3.
inline void Siege(bool playerAttacks, int kind = 3) {
  F = Form1{};
  Rng().Seed(7);
  F.MyKun = kPlayer;
  F.KouKun = playerAttacks ? kPlayer : kRival;
  F.ShuKun = playerAttacks ? kRival : kPlayer;
  F.TekiKun = kRival;
  F.SelTo = kCity;
  F.ToshiKun[kCity] = F.ShuKun;
  F.ToshiJouheki[kCity] = 300;
  for (int k : {kPlayer, kRival}) {
    F.KunHonkyo[k] = kCapital;
    F.KunToshiSuu[k] = 3;
  }
  F.SenKeitai = i16(kind);
  F.GoryuuFlg = kind == 3;
  F.SenKyori[F.ShuKun] = 5;
  F.SenNichi = 1;
  F.NokoriNichi = 30;
  F.SenTurn = 1;
  F.KoujouSaiKettei = 1;

  F.ButaiBu[1][Kou()] = kCommander;
  F.ButaiBu[2][Kou()] = kLeftWing;
  F.ButaiBu[3][Kou()] = kRightWing;
  F.BuShogun[kCommander] = 4;
  F.BuShogun[kLeftWing] = 2;
  F.BuShogun[kRightWing] = 1;
  for (int bu : {kCommander, kLeftWing, kRightWing}) F.BuMibun[bu] = 4;
  F.ButaiBu[9][Shu()] = kCastleLord;
  F.BuShogun[kCastleLord] = 3;
  F.BuMibun[kCastleLord] = 4;
  F.BuFumanGen[kCastleLord] = 100;

  F.ShutsuHei[Kou()] = 20000;
  F.ShutsuHei[Shu()] = 5000;
  F.GamenHei[Shu()] = 1000;
  F.Shiki[Kou()] = 80;
  F.Shiki[Shu()] = 60;
}

}  // namespace siege_test
