// Two small armies facing each other in the field over one city, for the rules' tests: the
// attacker (the player) acts against the defender unless a test says otherwise.
#pragma once

#include "field/order_codes.h"
#include "field/order_table.h"
#include "state/derived.h"
#include "state/form1.h"

namespace velmora::test {

inline constexpr int kKou = 1, kShu = 2, kCity = 5;
// Generals 1..3 lead the attacker's slots 1..3, generals 4..6 the defender's.
inline constexpr int kKouGeneral[4] = {0, 1, 2, 3};
inline constexpr int kShuGeneral[4] = {0, 4, 5, 6};

inline void SetUpArmies() {
  F = Form1{};
  FillOrderTable();
  F.KouKun = kKou;
  F.ShuKun = kShu;
  F.MyKun = kKou;
  F.TekiKun = kShu;
  F.KoudouKun = kKou;
  F.AiteKun = kShu;
  F.SelTo = kCity;
  F.SenKeitai = 2;
  F.YasenPhase = 150;
  F.Hanare = kArmiesEngaged;
  for (int slot = 1; slot <= 3; ++slot) {
    F.ButaiBu[slot][kKou] = i16(kKouGeneral[slot]);
    F.ButaiBu[slot][kShu] = i16(kShuGeneral[slot]);
  }
  for (int bu = 1; bu <= 6; ++bu) {
    F.ButaiJoutai[bu] = kUnitNormal;
    F.BuShogun[bu] = 3;
    F.BuSekkyoku[bu] = 5;
    F.BuHeishu[bu] = kTerrainRiver;
  }
  for (int kun : {kKou, kShu}) {
    F.ShutsuHei[kun] = 10000;
    F.GamenHei[kun] = 4000;
    F.Shiki[kun] = 60;
    F.Jin[kun] = 3;
    F.JinMax[kun] = 4;
    F.ButaiShogun[kun] = 4;
    F.KunKunren[kun] = 100;
    F.HeiTaiSuu[kun] = 10;
    F.Yumiya[kun] = 20;
  }
  F.HyoujiHei[1] = F.HyoujiHei[2] = 10000;
  HensuuHosei("shiki");
  // Ten tiles of each terrain; the attacker stands on plain, the defender on a mountain.
  for (int t = kTerrainPlain; t <= kTerrainForest; ++t) F.ChikeiSuu[t][kCity] = 10;
  F.Chikei[kKou] = kTerrainPlain;
  F.Chikei[kShu] = kTerrainMountain;
  --F.ChikeiSuu[kTerrainPlain][kCity];
  --F.ChikeiSuu[kTerrainMountain][kCity];
}

// The tiles of the city's pool and those the two armies stand on: a move never makes or loses one.
inline int TilesOfCity() {
  int total = 0;
  for (int t = kTerrainPlain; t <= kTerrainBurning; ++t) total += F.ChikeiSuu[t][kCity];
  for (int kun : {kKou, kShu})
    if (F.Chikei[kun] != kTerrainNone) ++total;
  return total;
}

}  // namespace velmora::test
