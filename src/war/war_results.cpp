#include "war/war_results.h"

#include <algorithm>

#include "war/aftermath.h"

namespace velmora {

bool AttackerWins(int code) {
  return (code >= 1 && code <= 9) || (code >= 31 && code <= 52) || code == 81 || code == 84;
}

bool DefenderWins(int code) {
  return (code >= 11 && code <= 29) || code == 61 || code == 62 || code == 71 || code == 72 ||
         code == 82 || code == 83;
}

bool CityTaken(int code) {
  switch (code) {
    case 1: case 3: case 6: case 8: case 31: case 33: case 36: case 38: case 81: case 84:
      return true;
    default: return (code >= 40 && code <= 42) || (code >= 50 && code <= 52);
  }
}

void Won_Or_Lost() {
  if (AttackerWins(F.SenKekka)) {
    F.ShouriKun = F.KouKun;
    F.HaibokuKun = F.ShuKun;
  } else if (DefenderWins(F.SenKekka)) {
    F.ShouriKun = F.ShuKun;
    F.HaibokuKun = F.KouKun;
  }
}

void FlgHenkou() {
  // Which lord lost the city: the player when a computer lord took it, else his opponent.
  auto conquest = [](int loser, int base) {
    if (F.SelTo != F.KunHonkyo[loser]) return base + 2;
    if (F.KunToshiSuu[loser] == 1) return base;
    F.SinHonkyo = u8(KetteiSinHonkyo());
    return base + 1;
  };
  switch (F.SenKekka) {
    case 2: case 7: case 32: case 37:
      F.SenKeitai = 3;
      F.SenKekka = 0;
      F.ShouriKun = F.HaibokuKun = 0;
      break;
    case 1: case 3: case 84: F.SenKekka = u8(conquest(F.MyKun, 40)); break;
    case 31: case 33: case 81: F.SenKekka = u8(conquest(F.TekiKun, 50)); break;
    default: break;
  }
}

i32 ButaikaHH(int Kun1) {
  const int code = F.SenKekka;
  i32 room = 0;
  if (code == 1 || code == 3 || (code >= 31 && code <= 33) || (code >= 40 && code <= 42) ||
      (code >= 50 && code <= 52)) {
    // The conqueror's room is the city's scale as it stands, a small number that comes to no
    // whole thousand: a conquest keeps none of its captured soldiers.
    room = Kun1 == F.KouKun ? F.ToshiKibo[F.SelTo] : 0;
  } else if ((code >= 11 && code <= 13) || (code >= 16 && code <= 18) ||
             (code >= 21 && code <= 23) || code == 27 || code == 61 || code == 62 ||
             code == 71 || code == 72) {
    room = F.KunHeiMax[Kun1] - F.KunKougekiHei[Kun1] - F.KunShubiHei[Kun1] - 1000;
  }
  // A lord already over his ceiling has no room at all; and he keeps only what he can pay for,
  // 100 gold a thousand, so the captured soldiers can always be dealt with.
  i32 d = std::min(std::max(room, 0) / 1000, F.HoryoHei[Kun1] / 1000);
  while (d > 0 && d * 100 > F.KunKane[Kun1]) --d;
  return d * 1000;
}

}  // namespace velmora
