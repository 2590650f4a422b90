#include "state/war_fields.h"
#include "war/rival_battle.h"

#include <algorithm>

#include "state/conventions.h"
#include "state/derived.h"
#include "war/aftermath.h"
#include "war/prisoners.h"
#include "war/war_results.h"

namespace velmora {
namespace {

// The generals whose name alone is worth a day's damage in the field.
constexpr struct {
  int bu;
  i32 bonus;
} kMoushou[] = {{5, 100}, {18, 250}, {40, 500}, {52, 250}, {95, 250}, {202, 250}};

void OneDay() {
  const int kou = F.KouKun, shu = F.ShuKun;
  // The defender's field army arrives the day after its march, and the siege becomes a battle.
  if (!F.GoryuuFlg && F.SenKyori[shu] < F.SenNichi) {
    F.GoryuuFlg = true;
    F.SenTurn = 0;
    F.SenKeitai = 2;
    F.RoujouHei[shu] = F.ShutsuHei[shu];
    F.ShutsuHei[shu] = F.GoryuuHei[shu];
    F.GoryuuHei[shu] = 0;
    CountShiki(shu, 1);
  }
  HensuuHosei("shiki");
  F.Higai[shu] = CountAttack_EE(kou);
  F.Higai[kou] = CountAttack_EE(shu);
  if (IsFieldBattle()) {
    F.Higai[shu] += MoushouAttack(kou);
    F.Higai[kou] += MoushouAttack(shu);
    // Both strategists decide before either plan takes effect.
    KeiryakuShoriEE(kou, shu, 0);
    KeiryakuShoriEE(shu, kou, 0);
    KeiryakuShoriEE(kou, shu, 1);
    KeiryakuShoriEE(shu, kou, 1);
  }
  HeisiGenEE();
  SishaFuriwake();
  ++F.SenTurn;
}

// Nobody decided anything (the attacker never reached the city): both armies go home as they
// would at a time-out, so neither troops nor generals are left in the field.
void SendBothHome() {
  F.SenKekka = IsFieldBattle() && F.GoryuuFlg ? 62 : 61;
  SHeiYukue();
  KikanBusho(F.KouKun);
  KikanBusho(F.ShuKun);
  for (int k : {int(F.KouKun), int(F.ShuKun)}) {
    ReHei(k);
    SortBusho(k);
  }
  F.SenKekka = 0;
}

}  // namespace

int KousenDays(int firstDay) {
  HensuuHosei("kunren");
  F.SenKekka = 0;
  for (int day = std::max(firstDay, 1); day <= 30; ++day) {
    F.SenNichi = u8(day);
    // The attacker stands before the city from the day after his march.
    if (F.SenKyori[F.KouKun] >= day) continue;
    OneDay();
    F.SenKekka = ZenmetsuCheckEE();
    if (F.SenKekka == 0) F.SenKekka = TaikyakuHandan();
    if (F.SenKekka != 0) return F.SenKekka;
  }
  return 0;
}

int Kousenchuu(int firstDay) {
  for (int day = firstDay;;) {
    if (KousenDays(day) == 0) {
      SendBothHome();
      return 0;
    }
    HaisenShoriEE();
    if (F.SenKekka != 0) {
      SengoDataHenkou();
      return F.SenKekka;
    }
    // A beaten field army only turns the war into a siege, fought on from the next day.
    day = F.SenNichi + 1;
  }
}

i32 CountAttack_EE(int L) {
  const int kou = F.KouKun, shu = F.ShuKun;
  if (IsFieldBattle()) {
    return i32(RoundHalfEven((F.ButaiShogun[L] + 16) * double(F.KunrenMeter[L] + F.ShikiMeter[L]) *
                                 (F.ShutsuHei[L] / 10000.0 + 1) +
                             F.ButaiBuyuu[L] * 25));
  }
  if (F.SenKeitai != 1 && F.SenKeitai != 3) return 0;
  if (L == shu) {
    // The walls hurt the besiegers in proportion to their own numbers.
    const int joushu = F.ButaiBu[9][shu];
    return i32(RoundHalfEven((F.BuShogun[joushu] * 20 + 80) * double(F.ShutsuHei[kou]) / 1000.0));
  }
  const int a = int(Floor(Rng().Rnd() * F.BuShogun[F.ButaiBu[1][kou]] / 2.0)) + 3;
  return i32(RoundHalfEven(a * (F.ShutsuHei[kou] / 1000.0 + 1)));
}

i32 MoushouAttack(int L) {
  i32 bonus = 0;
  for (int s = 1; s <= 8; ++s) {
    for (const auto& m : kMoushou)
      if (F.ButaiBu[s][L] == m.bu) bonus += m.bonus;
  }
  return bonus;
}

void KeiryakuShoriEE(int X, int Y, int phase) {
  if (!IsFieldBattle()) return;
  const int S = F.ButaiBu[4][X];
  if (phase == 0) {
    F.KeiryakuEE[X] = 0;
    if (S != 0 && F.BuGunshi[S] >= Rng().Between1And(10))
      F.KeiryakuEE[X] = Rng().Between1And(100) <= 70 ? 2 : 1;
    return;
  }
  if (F.KeiryakuEE[X] == 1) {
    // Morale lost now counts from the next day, when the meters are read again.
    F.ShikiGen[Y] = i16(Rng().Between1And(F.BuGunshi[S]));
    F.Shiki[Y] = i16(std::max(F.Shiki[Y] - F.ShikiGen[Y], 0));
  } else if (F.KeiryakuEE[X] == 2) {
    F.Higai[Y] += i32(RoundHalfEven((F.BuGunshi[S] * 30 + 120) * double(F.ShutsuHei[X]) / 1000.0));
  }
}

void HeisiGenEE() {
  const int kou = F.KouKun, shu = F.ShuKun;
  auto lose = [](int k) {
    F.Higai[k] = std::min(F.Higai[k], F.ShutsuHei[k]);
    F.HigaiNichi[k] = F.Higai[k];
    F.ShutsuHei[k] -= F.HigaiNichi[k];
  };
  lose(kou);
  if (IsFieldBattle()) {
    lose(shu);
  } else {
    // A besieged garrison loses no soldiers here, only its wall.
    const i32 wall = std::min<i32>(F.Higai[shu], F.ToshiJouheki[F.SelTo]);
    F.ToshiJouheki[F.SelTo] = i16(F.ToshiJouheki[F.SelTo] - wall);
  }
  for (int k : {kou, shu}) {
    F.Higai[k] = 0;
    F.HigaiKei[k] += F.HigaiNichi[k];
  }
}

void SishaFuriwake() {
  const int kou = F.KouKun, shu = F.ShuKun;
  for (int k : {kou, shu}) {
    const i32 n = F.HigaiNichi[k];
    const i32 c = n / 5, w = n / 5, dead = n - c - w;
    F.FushouKei[k] += w;
    if (IsFieldBattle()) {
      F.HoryoHei[k == kou ? shu : kou] += c;
      F.SishaKei[k] += dead;
    } else {
      F.SishaKei[k] += dead + c;  // nobody is taken prisoner at the walls
    }
  }
  F.HigaiNichi[kou] = F.HigaiNichi[shu] = 0;
}

u8 ZenmetsuCheckEE() {
  const int kou = F.KouKun, shu = F.ShuKun;
  if (F.ShutsuHei[kou] == 0) return u8(F.SenKeitai + 10);
  if (IsFieldBattle()) {
    // A field army wiped out on the last day leaves the city standing: time is up.
    if (F.ShutsuHei[shu] == 0) return F.SenNichi == 30 ? 62 : 2;
    return 0;
  }
  if (F.ToshiJouheki[F.SelTo] == 0 || F.ShutsuHei[shu] == 0) return u8(F.SenKeitai);
  return 0;
}

u8 TaikyakuHandan() {
  const int kou = F.KouKun, shu = F.ShuKun;
  if (IsFieldBattle() && F.ShutsuHei[kou] < F.HigaiKei[kou] && F.HigaiKei[shu] < F.HigaiKei[kou] &&
      F.ShutsuHei[shu] >= 2 * F.ShutsuHei[kou])
    return 17;
  if (!IsFieldBattle() && F.ShutsuHei[kou] < F.HigaiKei[kou]) return u8(F.SenKeitai + 15);
  if (F.SenNichi == 30) return IsFieldBattle() ? 62 : 61;
  // A capital is never given up to save its field army.
  if (IsFieldBattle() && F.SelTo != F.KunHonkyo[shu] && F.HigaiKei[kou] < F.HigaiKei[shu] &&
      F.ShutsuHei[kou] >= 2 * F.ShutsuHei[shu])
    return 2;
  return 0;
}

void HaisenShoriEE() {
  Won_Or_Lost();
  HokakuEE();
  SHeiYukue();
  KikanBusho(F.KouKun);
  KikanBusho(F.ShuKun);
  FlgHenkouEE();
}

void FlgHenkouEE() {
  const int shu = F.ShuKun;
  switch (F.SenKekka) {
    case 2:
    case 7:
    case 32:
    case 37:
      F.SenKeitai = 3;
      F.SenKekka = 0;
      F.ShouriKun = F.HaibokuKun = 0;
      break;
    case 1:
    case 3:
      if (F.SelTo != F.KunHonkyo[shu]) {
        F.SenKekka = 52;
      } else if (F.KunToshiSuu[shu] == 1) {
        F.SenKekka = 50;
      } else {
        F.SenKekka = 51;
        F.SinHonkyo = u8(KetteiSinHonkyo());
      }
      break;
    default: break;
  }
}

}  // namespace velmora
